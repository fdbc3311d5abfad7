// SPDX-License-Identifier: GPL-3.0-or-later
#include "valueedit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>

#include "clipboardnumber.h"
#include "textfit.h"

namespace platform::qt {
namespace {

// Pixels between the edge of a line edit's contents and its text, at each side, as the line
// edit itself keeps them.
constexpr int kMargin = 2;

// Longer texts (no number is as long) are not measured at each paint of a box being edited.
constexpr qsizetype kLongestMarked = 4096;

const QString kCutMark = QStringLiteral("\u2026");

// Undo and redo, as keys: the line edit's own and those the window gives them.
bool IsHistoryKey(const QKeyEvent& event) {
    const QKeyCombination keys = event.keyCombination();
    return event.matches(QKeySequence::Undo) || event.matches(QKeySequence::Redo) ||
           keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           keys == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

void Run(const std::function<void()>& act) {
    if (act) act();
}

}  // namespace

ValueEdit::ValueEdit(QWidget* parent) : QLineEdit(parent) {
    // The window cuts a box at its right edge as it narrows: the mark goes where it cuts.
    if (parent != nullptr) parent->installEventFilter(this);
}

void ValueEdit::SetHistory(std::function<void()> undo, std::function<void()> redo) {
    undo_ = std::move(undo);
    redo_ = std::move(redo);
}

// The line edit would take its undo and redo keys before the window's shortcuts see them.
bool ValueEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        IsHistoryKey(*static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

bool ValueEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && !Edited()) update();
    return QLineEdit::eventFilter(watched, event);
}

template <class Act>
void ValueEdit::Own(bool own, Act act, const QString& mark) {
    const bool was = ownText_;
    const QString wasMarked = std::exchange(ownMark_, mark);
    ownText_ = own;
    act();
    ownText_ = was;
    ownMark_ = wasMarked;
}

bool ValueEdit::Edited() const { return window() != nullptr && window()->focusWidget() == this; }

void ValueEdit::PasteFrom(QClipboard::Mode mode) {
    const QMimeData* data = QApplication::clipboard()->mimeData(mode);
    if (const std::optional<QString> own = OwnNumber(data)) {
        Own(
            true, [&] { insert(*own); }, OwnMark(data));
    } else {
        insert(QApplication::clipboard()->text(mode));
    }
}

void ValueEdit::CopyOrCut(bool cut) {
    if (!hasSelectedText() || echoMode() != Normal) return;
    const QString selected = selectedText();
    if (cut) del();
    CopyNumber(selected);
}

void ValueEdit::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        PasteFrom(QClipboard::Clipboard);
    } else if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        CopyOrCut(event->matches(QKeySequence::Cut));
    } else if (IsHistoryKey(*event)) {
        event->ignore();  // the window's, where it has them
        return;
    } else {
        QLineEdit::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The line edit's own menu, whose clipboard and history actions go the ways the keys go. Its
// actions are known by their names, or by their words as the line edit translates them.
void ValueEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    const struct {
        const char* name;
        const char* words;
        std::function<void()> act;
    } rewired[] = {
        {"edit-paste", "&Paste", [this] { PasteFrom(QClipboard::Clipboard); }},
        {"edit-copy", "&Copy", [this] { CopyOrCut(false); }},
        {"edit-cut", "Cu&t", [this] { CopyOrCut(true); }},
        {"edit-undo", "&Undo", [this] { Run(undo_); }},
        {"edit-redo", "&Redo", [this] { Run(redo_); }},
    };
    const char* const lineEdit = "QLineEdit";
    for (QAction* action : menu->actions()) {
        for (const auto& [name, words, act] : rewired) {
            const QString said = QCoreApplication::translate(lineEdit, words);
            if (action->objectName() != QLatin1String(name) && action->text() != said &&
                !action->text().startsWith(said + u'\t')) {
                continue;
            }
            QObject::disconnect(action, &QAction::triggered, this, nullptr);
            QObject::connect(action, &QAction::triggered, this, act);
            // The window's history, not the line edit's, says what there is to take back.
            if (name == std::string_view("edit-undo") || name == std::string_view("edit-redo")) {
                action->setEnabled(true);
            }
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// A drag from within the calculator brings its own text.
void ValueEdit::dropEvent(QDropEvent* event) {
    const bool own = event->source() != nullptr || OwnNumber(event->mimeData()).has_value();
    Own(
        own, [&] { QLineEdit::dropEvent(event); }, OwnMark(event->mimeData()));
}

// The middle button pastes the selection of the window system.
void ValueEdit::mouseReleaseEvent(QMouseEvent* event) {
    const QClipboard* clipboard = QApplication::clipboard();
    const bool own = event->button() == Qt::MiddleButton && clipboard->supportsSelection() &&
                     (clipboard->ownsSelection() ||
                      OwnNumber(clipboard->mimeData(QClipboard::Selection)).has_value());
    const QString mark = own ? OwnMark(clipboard->mimeData(QClipboard::Selection)) : QString();
    Own(
        own, [&] { QLineEdit::mouseReleaseEvent(event); }, mark);
}

void ValueEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (layoutDirection() == Qt::RightToLeft) return;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const Line line{contents, QRect(contents.left(), top, contents.width(), metrics.height()),
                    contents.x() + kMargin, std::min(contents.right() + 1, ShownWidth(*this))};
    const QString value = text();
    // The line edit's own test of a text that fits, with a pixel to spare after it.
    const int room = line.shownEnd - kMargin - line.textStart;
    if (value.size() < room && metrics.horizontalAdvance(value) + 1 <= room) return;
    QPainter painter(this);
    painter.setClipRect(contents);
    painter.setFont(font());
    if (Edited()) {
        MarkCuts(painter, line);
    } else {
        DrawStart(painter, line, ShortenValue(value, metrics, std::max(room, 0), true));
    }
}

// Draws the box's panel again over `area`, as the line edit draws it under its text.
void ValueEdit::ClearUnderText(QPainter& painter, const QRect& area) const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    painter.setClipRect(area);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
}

// A box not being edited is drawn from its first character, as the line edit draws a text that
// fits, shortened with "…" (see ShortenValue), over whatever part the line edit scrolled to;
// its selection as the line edit draws one.
void ValueEdit::DrawStart(QPainter& painter, const Line& line, const QString& shown) const {
    // What is selected, in `shown`: a selection within the cut part covers the "…".
    const QString value = text();
    const qsizetype cut = shown.indexOf(kCutMark);
    const qsizetype kept = shown.size() - cut - 1;  // after the "…"
    const qsizetype resumes = value.size() - kept;  // where in `value` that begins
    const bool oneCut = cut >= 0 && value.right(kept) == shown.mid(cut + 1);
    auto inShown = [&](qsizetype at, bool end) {
        if (!oneCut || at <= cut) return std::min(at, shown.size());
        if (at >= resumes) return at - resumes + cut + 1;
        return end ? cut + 1 : cut;
    };
    const qsizetype from = hasSelectedText() ? inShown(selectionStart(), false) : 0;
    const qsizetype to = hasSelectedText() ? inShown(selectionEnd(), true) : 0;

    const QFontMetrics metrics = fontMetrics();
    const QRect selected(line.textStart + metrics.horizontalAdvance(shown.left(from)),
                         line.band.top(), metrics.horizontalAdvance(shown.mid(from, to - from)),
                         line.band.height());
    // The line edit's own baseline: its layout's ascent, in fractions of a pixel at any scale.
    const QPointF baseline(line.textStart, line.band.top() + QFontMetricsF(font()).ascent());
    const QPalette& colours = palette();
    ClearUnderText(painter, line.band & line.contents);
    painter.setClipRect(line.contents);
    painter.fillRect(selected, colours.highlight());
    painter.setClipRegion(QRegion(line.band & line.contents).subtracted(selected));
    painter.setPen(colours.text().color());
    painter.drawText(baseline, shown);
    if (selected.isEmpty()) return;
    painter.setClipRect(selected & line.contents);
    painter.setPen(colours.highlightedText().color());
    painter.drawText(baseline, shown);
}

// A box being edited scrolls with its caret, as a line edit does. Where that cuts its text, a
// "…" stands at the cut, over the part of a character that shows there, in the colours of
// what it covers; but not over the caret.
void ValueEdit::MarkCuts(QPainter& painter, const Line& line) const {
    const QString value = text();
    if (value.size() > kLongestMarked) return;
    const QFontMetrics metrics = fontMetrics();
    // The caret stands in the middle of its rectangle; the text begins as far before it as the
    // characters before the caret are wide.
    const QRect caretRect = cursorRect();
    const int caret = caretRect.x() + caretRect.width() / 2;
    const int origin = caret - metrics.horizontalAdvance(value.left(cursorPosition()));
    auto x = [&](qsizetype at) { return origin + metrics.horizontalAdvance(value.left(at)); };
    const int ellipsis = metrics.horizontalAdvance(kCutMark);
    const QPointF baseline(0, line.band.top() + QFontMetricsF(font()).ascent());
    auto mark = [&](int from, int to, int at, qsizetype covered) {
        if (caret >= from && caret <= to) return;
        const bool selected =
            hasSelectedText() && covered >= selectionStart() && covered < selectionEnd();
        const QPalette& colours = palette();
        const QRect area(from, line.band.top(), to - from, line.band.height());
        if (selected) {
            painter.fillRect(area, colours.highlight());
        } else {
            ClearUnderText(painter, area & line.contents);
        }
        painter.setClipRect(line.contents);
        painter.setPen((selected ? colours.highlightedText() : colours.text()).color());
        painter.drawText(QPointF(at, baseline.y()), kCutMark);
    };
    const ScrolledCuts cuts =
        CutsOfScrolledText(value, metrics, origin, line.contents.left(), line.shownEnd, ellipsis);
    if (cuts.first)
        mark(line.contents.left(), x(*cuts.first), x(*cuts.first) - ellipsis, *cuts.first - 1);
    if (cuts.last) mark(x(*cuts.last), line.contents.right() + 1, x(*cuts.last), *cuts.last);
}

}  // namespace platform::qt
