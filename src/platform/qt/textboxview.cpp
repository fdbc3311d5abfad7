// SPDX-License-Identifier: GPL-3.0-or-later
#include "textboxview.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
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
#include "textfit.h"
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
      description_(edit_->accessibleDescription()),
      addition_(DescriptionAddition()),
      //: Said to a screen reader of a value box whose text is not a number as a whole
      //: ("12.5abc"): the number it is taken as (%1, in the calculator's notation; the box
      //: shows "= 12.5"). "Read" as "understood as", not as reading aloud
      readAsSaid_(QCoreApplication::translate("TextBoxView", "Read as %1",
                                              "what a value box reads its text as (%1)")),
      reading_(new QLabel(edit_)) {
    // In italics, told apart from the text typed above it.
    QFont reading = context.windowFont;
    reading.setItalic(true);
    reading_->setFont(reading);
    reading_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    reading_->setAttribute(Qt::WA_TransparentForMouseEvents);
    reading_->hide();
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
        [this](bool focused) { Context().dispatch([this, focused] { box_.UserFocus(focused); }); },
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
    const QString text = edit_->text();
    const qsizetype start =
        edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    const qsizetype length = edit_->hasSelectedText() ? edit_->selectedText().size() : 0;
    Context().dispatch([&] {
        box_.UserSelect(Utf8Position(text, start),
                        Utf8Position(text, start + length) - Utf8Position(text, start));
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
    });
    return true;
}

bool TextBoxView::SyncContent() {
    const bool changed = box_.Text() != held_;
    if (changed) {
        held_ = box_.Text();
        settingText_ = true;
        edit_->setText(ToQString(held_));
        settingText_ = false;
        SelectLoneZero();
    }
    if (box_.ReadingHint() != hint_ || box_.Footnote() != footnote_) {
        hint_ = box_.ReadingHint();
        footnote_ = box_.Footnote();
        ShowReading();
    }
    if (box_.SelectionRequests() != selectionRequests_) {
        selectionRequests_ = box_.SelectionRequests();
        const qsizetype start = Utf16Position(held_, box_.SelStart());
        const qsizetype end = Utf16Position(held_, box_.SelStart() + box_.SelLength());
        edit_->setSelection(start, end - start);
    }
    return changed;
}

// The box's reading hint, under its text ("= 12.5"), and to assistive technology ("Read as
// 12.5"); else, the same way, its footnote (in the user's language where it has a
// translation), shortened only where it must be, and whole in the tooltip. The text moves up
// to make room.
void TextBoxView::ShowReading() {
    QString said;
    QString drawn;  // a mark as it is drawn, whole
    QString line;
    const QFontMetrics metrics = reading_->fontMetrics();
    if (!hint_.empty()) {
        const QString value = ToQString(hint_);
        said = readAsSaid_.arg(value);
        const QString equals = QStringLiteral("= ");
        line = equals + ShortenValue(value, metrics,
                                     ReadingWidth() - metrics.horizontalAdvance(equals), true);
    } else if (!footnote_.empty()) {
        drawn = TranslatedOnce(footnote_);
        said = SpokenMark(drawn);
        line = ShortenValue(drawn, metrics, ReadingWidth(), true);  // words give way at the end
    }
    edit_->setToolTip(drawn);
    if (said.isEmpty()) {
        reading_->hide();
        PlaceReading();
        edit_->setAccessibleDescription(description_);
        return;
    }
    reading_->setText(line);
    reading_->show();
    PlaceReading();
    edit_->setAccessibleDescription(description_.isEmpty() ? said
                                                           : addition_.arg(description_, said));
}

// The reading stands under the text, or over it where a control drawn over the box (its MR
// button) covers the box's foot: nothing covers what a value reads as. The text itself keeps
// clear of such a control: over it where a line has room there, else beside it.
int TextBoxView::ReadingWidth() const { return edit_->width() - 2 * kReadingInset; }

void TextBoxView::PlaceReading() {
    const QRect box = edit_->geometry();
    QRect cover;  // what is drawn over the box, in the box's own pixels
    const QObjectList& siblings = edit_->parentWidget()->children();
    for (qsizetype at = siblings.indexOf(edit_) + 1; at < siblings.size(); ++at) {
        const auto* above = qobject_cast<const QWidget*>(siblings[at]);
        if (above != nullptr && !above->isHidden() && above->geometry().intersects(box)) {
            cover |= above->geometry().intersected(box).translated(-box.topLeft());
        }
    }
    const bool reads = !reading_->isHidden();
    const int height = reads ? reading_->fontMetrics().height() : 0;
    const int inset = kReadingInset;
    const QRect foot(inset, edit_->height() - height - inset, ReadingWidth(), height);
    const bool footCovered = reads && cover.intersects(foot);
    QMargins margins = footCovered ? QMargins(0, height, 0, 0) : QMargins(0, 0, 0, height);
    if (!cover.isEmpty()) {
        // A line of text: the font's height and the frame's room around it.
        const int line = edit_->fontMetrics().height() + 2 * kReadingInset;
        if (cover.top() - margins.top() >= line) {
            margins.setBottom(edit_->height() - cover.top());
        } else {
            margins.setRight(edit_->width() - cover.left());
        }
    }
    if (edit_->textMargins() != margins) edit_->setTextMargins(margins);
    if (!reads) return;
    const QRect place = footCovered ? QRect(inset, inset, foot.width(), height) : foot;
    if (reading_->geometry() != place) reading_->setGeometry(place);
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
    if (edit_->text() == "0") edit_->selectAll();
}

}  // namespace platform::qt
