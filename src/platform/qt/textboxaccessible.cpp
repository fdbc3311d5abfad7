// SPDX-License-Identifier: GPL-3.0-or-later
#include "textboxaccessible.h"

#include <QLineEdit>
#include <algorithm>

#include "accessiblemarks.h"

namespace platform::qt {

TextBoxAccessible::TextBoxAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

// The constructor takes only a QLineEdit, so the widget is always one.
QLineEdit* TextBoxAccessible::Edit() const { return static_cast<QLineEdit*>(widget()); }

// Edits from assistive technology land only while the edit is visible, enabled and writable, and
// IsInReach holds for it.
bool TextBoxAccessible::TakesEdits() const {
    return Edit()->isVisible() && Edit()->isEnabled() && !Edit()->isReadOnly() && IsInReach(Edit());
}

// Each interface is returned as this object cast to that base, so the pointer is adjusted for the
// multiple inheritance. Other types go to QAccessibleWidget.
void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QString TextBoxAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) return Edit()->text();
    return QAccessibleWidget::text(type);
}

// Only the Value text is the edit's own. A Value set while TakesEdits fails is dropped without a
// signal.
void TextBoxAccessible::setText(QAccessible::Text type, const QString& text) {
    if (type != QAccessible::Value) return QAccessibleWidget::setText(type, text);
    if (TakesEdits()) Edit()->setText(text);
}

QAccessible::State TextBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Editable follows read-only alone; MarkOutOfReach then marks the state when the edit is out
    // of reach.
    state.editable = !Edit()->isReadOnly();
    state.selectableText = true;
    MarkOutOfReach(Edit(), state);
    return state;
}

// Both offsets are zeroed first, so an index other than 0, or no selection, reads as an empty
// range at 0.
void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
    *startOffset = Edit()->selectionStart();
    *endOffset = Edit()->selectionEnd();
}

int TextBoxAccessible::selectionCount() const { return Edit()->hasSelectedText() ? 1 : 0; }

void TextBoxAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) Edit()->deselect();
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    // The edit takes a start and a length, so the length is the end minus the start.
    Edit()->setSelection(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::cursorPosition() const { return Edit()->cursorPosition(); }

void TextBoxAccessible::setCursorPosition(int position) { Edit()->setCursorPosition(position); }

QString TextBoxAccessible::text(int startOffset, int endOffset) const {
    return Edit()->text().mid(startOffset, endOffset - startOffset);
}

int TextBoxAccessible::characterCount() const { return int(Edit()->text().size()); }

// Where the character lies on screen: measured from the caret's place where the caret is,
// as the line edit scrolls its text.
QRect TextBoxAccessible::characterRect(int offset) const {
    // An offset outside the text gives an empty rectangle.
    const QString text = Edit()->text();
    if (offset < 0 || offset >= text.size()) return {};
    const QFontMetrics metrics = Edit()->fontMetrics();
    const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int caretX = caret.center().x();
    const int cursor = Edit()->cursorPosition();
    // The caret's screen x is known even when the text is scrolled. The character's left is found
    // from it by the width difference between the text before the offset and the text before the
    // caret. With the caret at x 50 after 3 characters, offset 5 lies at 50 plus the width of 5
    // characters minus that of 3.
    const int left = caretX + metrics.horizontalAdvance(text.left(offset)) -
                     metrics.horizontalAdvance(text.left(cursor));
    const QRect local(left, caret.top(), metrics.horizontalAdvance(text.at(offset)),
                      caret.height());
    return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
}

void TextBoxAccessible::scrollToSubstring(int /*startIndex*/, int endIndex) {
    // Only the end is used; placing the caret there leaves the start index unused.
    Edit()->setCursorPosition(endIndex);
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    *startOffset = std::max(offset, 0);
    *endOffset = characterCount();
    return {};
}

void TextBoxAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, {});
}

void TextBoxAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    if (!TakesEdits()) return;
    QString now = Edit()->text();
    // Offsets are clamped to the text, and the end to no less than the start. For "abc", replacing
    // 2 to 10 with "X" gives "abX". A reversed range becomes an insertion at its start.
    const int start = std::clamp(startOffset, 0, int(now.size()));
    const int end = std::clamp(endOffset, start, int(now.size()));
    Edit()->setText(now.replace(start, end - start, text));
}

}  // namespace platform::qt
