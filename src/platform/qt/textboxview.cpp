// SPDX-License-Identifier: GPL-3.0-or-later
#include "textboxview.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <limits>
#include <optional>
#include <utility>

#include "boxevents.h"
#include "heldkeys.h"
#include "keyinbox.h"
#include "language.h"
#include "pastednumber.h"
#include "qtstrings.h"
#include "quietselection.h"
#include "valueedit.h"

namespace platform::qt {
namespace {

// A position in a text in bytes of its UTF-8 form, and back.
std::size_t Utf8Position(const QString& text, qsizetype at) {
    return static_cast<std::size_t>(text.left(at).toUtf8().size());
}
qsizetype Utf16Position(const std::string& text, std::size_t at) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(at)).size();
}

}  // namespace

TextBoxView::TextBoxView(TextBox& box, QWidget* parent, const ViewContext& context)
    : ControlView(box, new ValueEdit(parent), context),
      box_(box),
      edit_(static_cast<ValueEdit*>(Widget())),
      reading_(*edit_, context.windowFont, context.textContext) {
    edit_->setMaxLength(std::numeric_limits<int>::max());  // input boxes have no limit
    // Opaque, in the window's colour where the style leaves corners: a keystroke repaints the
    // box alone, not the captions that it overlaps.
    edit_->setAutoFillBackground(true);
    QObject::connect(edit_, &QLineEdit::textChanged, Lifetime(), [this](const QString& now) {
        if (settingText_) return;
        QString mark;
        held_ = InCalculatorNotation(now, mark).toStdString();
        if (held_ == box_.Text() && mark.isEmpty()) return;
        // A key's text goes in as the box heard it; anything else is put in at once.
        Context().dispatch([this, text = held_, mark = mark.toStdString()] {
            if (typing_) return box_.SetText(text);
            box_.UserPut(text, mark);
        });
    });
    auto* events = new BoxEvents(
        Lifetime(),
        [this] {
            Context().dispatch([this] { box_.UserClick(); });
            SelectLoneZero();
        },
        [this](bool focused) {
            Context().dispatch([this, focused] { box_.UserFocus(focused); });
            if (focused) SelectLoneZero();
        },
        [this](QKeyEvent& event) { return TypeKey(event); }, [this] { KeepSelection(); },
        [this] { RestoreSelection(); });
    edit_->installEventFilter(events);
}

// A run of text that went in at once from outside the calculator (a paste, a drop, an input
// method, assistive technology) and is a number in the window language's notation, rewritten
// in the calculator's own, with the caret after it; `mark` says what was pasted where the
// calculator would have read it as another number. Typing puts in one character at a time.
QString TextBoxView::InCalculatorNotation(const QString& now, QString& mark) {
    if (edit_->OwnText()) {
        mark = edit_->OwnTextMark();  // what the calculator's own copy carries
        return now;
    }
    const QString before = ToQString(held_);
    qsizetype prefix = 0;
    while (prefix < before.size() && prefix < now.size() && before[prefix] == now[prefix]) ++prefix;
    qsizetype suffix = 0;
    while (suffix < before.size() - prefix && suffix < now.size() - prefix &&
           before[before.size() - 1 - suffix] == now[now.size() - 1 - suffix]) {
        ++suffix;
    }
    const QString inserted = now.mid(prefix, now.size() - prefix - suffix);
    if (inserted.size() < 2) return now;
    // The whole text first: what went in may share its edges with what it replaced.
    PastedNumber read = ReadPasted(now, WindowLanguage());
    QString rewritten = read.text;
    qsizetype caret = rewritten.size();
    if (rewritten == now) {
        read = ReadPasted(inserted, WindowLanguage());
        if (read.text == inserted) return now;
        rewritten = now.left(prefix) + read.text + now.right(suffix);
        caret = prefix + read.text.size();
    }
    if (!read.takenOneOfTwoWays.isEmpty()) mark = TakenOneOfTwoWaysMark(read.takenOneOfTwoWays);
    const QuietSelection quiet(edit_);
    settingText_ = true;
    edit_->setText(rewritten);
    edit_->setCursorPosition(caret);
    settingText_ = false;
    return rewritten;
}

// The box hears a key first, with the selection it applies to; a key it leaves acts as the
// edit has it, but for a decimal key, which types ".". A printable key held with Ctrl, Alt or
// Meta that no shortcut took types nothing. The key is one dispatch, the edit's own editing
// and the Change that raises included: the windows are synced once, after the edit is done
// with the key (so the edit never copies a selection the sync makes to X's primary selection).
bool TextBoxView::TypeKey(QKeyEvent& event) {
    const bool modified =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (modified) return !IsEditingShortcut(event) && !event.text().isEmpty();
    std::optional<TypedKey> key = KeyInBox(event);
    if (!key) return false;
    key->repeat = IsHeldKeyRepeat(event);
    Context().dispatch([&] {
        ReportSelection();
        if (box_.UserType(*key)) return;
        Sync();  // the key acts on the box as its handler left it
        const QString typed = QString::fromStdString(key->text);
        typing_ = true;
        if (key->text.empty() || key->text[0] < ' ' || key->text == "\x7f" ||
            typed == event.text()) {
            edit_->event(&event);  // as the edit has it; an edit that ignores it passes it on
        } else {
            edit_->insert(typed);
        }
        typing_ = false;
        ReportSelection();  // where the key left the caret
    });
    return true;
}

void TextBoxView::ReportSelection() {
    const QString text = edit_->text();
    const qsizetype start =
        edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    const qsizetype length = edit_->hasSelectedText() ? edit_->selectedText().size() : 0;
    box_.UserSelect(Utf8Position(text, start),
                    Utf8Position(text, start + length) - Utf8Position(text, start));
}

bool TextBoxView::SyncContent() {
    const QuietSelection quiet(edit_);
    const bool changed = box_.Text() != held_;
    if (changed) {
        held_ = box_.Text();
        settingText_ = true;
        edit_->setText(ToQString(held_));
        settingText_ = false;
        SelectLoneZero();
    }
    reading_.Show(box_.ReadingHint(), box_.Footnote());
    if (box_.SelectionRequests() != selectionRequests_) {
        selectionRequests_ = box_.SelectionRequests();
        const qsizetype start = Utf16Position(held_, box_.SelStart());
        const qsizetype end = Utf16Position(held_, box_.SelStart() + box_.SelLength());
        edit_->setSelection(start, end - start);
    }
    return changed;
}

// The menu bar takes focus from the box and gives it back, and a key typed on a button goes
// back to it: the edit drops its selection as focus leaves, so the box keeps its own.
void TextBoxView::KeepSelection() {
    const bool selected = edit_->hasSelectedText();
    const int start = selected ? edit_->selectionStart() : edit_->cursorPosition();
    const int end = selected ? edit_->selectionEnd() : start;
    // The caret stays where the selection was made from: at its end, or at its start.
    const bool backward = selected && edit_->cursorPosition() == start;
    kept_ =
        KeptSelection{edit_->text(), backward ? end : start, backward ? start - end : end - start};
}

void TextBoxView::RestoreSelection() {
    if (!kept_ || kept_->text != edit_->text()) return;
    const QuietSelection quiet(edit_);
    if (kept_->length == 0) {
        edit_->setCursorPosition(kept_->anchor);
    } else {
        edit_->setSelection(kept_->anchor, kept_->length);
    }
}

void TextBoxView::Resume() {
    edit_->setFocus(Qt::OtherFocusReason);
    RestoreSelection();
}

// A "0" that the user meets in a box is selected, so that typing replaces it.
void TextBoxView::SelectLoneZero() {
    // A box without focus shows no selection: two boxes would look as if typed in.
    if (!edit_->hasFocus()) return;
    const QuietSelection quiet(edit_);
    if (edit_->text() == "0") edit_->selectAll();
}

}  // namespace platform::qt
