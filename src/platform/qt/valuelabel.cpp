// SPDX-License-Identifier: GPL-3.0-or-later
#include "valuelabel.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "clipboardnumber.h"
#include "spokenvalue.h"
#include "textfit.h"

namespace platform::qt {
namespace {

constexpr int kIndent = 3;  // pixels between a frame and the text, at each side
constexpr int kBorder = 1;  // the sunken panel's width in pixels, as QFrame draws a Panel

}  // namespace

ValueLabel::ValueLabel(QWidget* parent, int floorPixels)
    : QLabel(parent), floorPixels_(floorPixels) {
    setWordWrap(false);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A click leaves focus in the box being typed in; Tab reaches it only where the window puts
    // it in its tab order (the memory display), and a selection made with the mouse takes
    // focus, so Ctrl+C copies what was selected.
    setFocusPolicy(Qt::NoFocus);
    // Opaque, in the window's colour: a new value repaints the label alone, not the captions
    // that it overlaps.
    setAutoFillBackground(true);
    // The window cuts a value at its right edge as it narrows: the value is fitted again to
    // what shows.
    if (parent != nullptr) parent->installEventFilter(this);
}

bool ValueLabel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && fitted_ &&
        shownWidth_ != ShownWidth(*this)) {
        Fit(font_, room_, roomHeight_);
        update();
    }
    return QLabel::eventFilter(watched, event);
}

// The mouse selects in it while it is over it, or while a selection lasts. Selecting needs
// QLabel's text document, which lays out and draws every new value several times slower than
// plain text: a value that changes at each keystroke is drawn plainly while no one selects.
void ValueLabel::SetSelectable(bool selectable) {
    const Qt::TextInteractionFlags flags =
        selectable ? Qt::TextSelectableByMouse : Qt::NoTextInteraction;
    if (textInteractionFlags() == flags) return;
    const Qt::FocusPolicy policy = focusPolicy();  // QLabel would make it ClickFocus
    setTextInteractionFlags(flags);
    setFocusPolicy(policy);
}

void ValueLabel::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (hasSelectedText() && !hasFocus()) setFocus(Qt::MouseFocusReason);
    // The window system's selection, which the middle button pastes, is one of the
    // calculator's own copies too, and carries the value's words as Ctrl+C's copy does.
    if (hasSelectedText() && QApplication::clipboard()->supportsSelection()) {
        CopyNumber(selectedText(), QClipboard::Selection, copiedMark_);
    }
}

void ValueLabel::enterEvent(QEnterEvent* event) {
    SetSelectable(true);
    QLabel::enterEvent(event);
}

void ValueLabel::leaveEvent(QEvent* event) {
    if (!hasSelectedText()) SetSelectable(false);
    QLabel::leaveEvent(event);
}

void ValueLabel::SetValue(const QString& value, const QString& struck, const QString& dotted,
                          const QString& toolTip) {
    // The marks are drawn over the whole box; the value only in its text band (Fit).
    if (struck != struck_ || dotted != dotted_) update();
    value_ = value;
    struck_ = struck;
    dotted_ = dotted;
    toolTip_ = toolTip;
}

void ValueLabel::SetBorder() {
    border_ = kBorder;
    setContentsMargins(border_, border_, border_, border_);
}

int ValueLabel::TextWidth() const {
    const int room = std::min(room_ < 0 ? width() : std::min(room_, width()), ShownWidth(*this));
    return room - 2 * border_ - 2 * std::max(indent(), 0);
}

void ValueLabel::Fit(QFont font, int room, int roomHeight) {
    font_ = font;
    room_ = room;
    roomHeight_ = roomHeight;
    fitted_ = true;
    shownWidth_ = ShownWidth(*this);
    setIndent(border_ > 0 ? kIndent : 0);
    // Words that strike the value out strike it through: at a glance it does not count.
    font.setItalic(!struck_.isEmpty());
    font.setStrikeOut(!struck_.isEmpty());
    const FittedValue fitted = FitValue(value_, font, floorPixels_, TextWidth());
    if (QWidget::font() != fitted.font) setFont(fitted.font);
    // The text is laid out in a band at the top, above what is drawn over the label and at
    // least a line high with its underline: a new value repaints that band, not the buttons
    // over the label's foot.
    const int line = border_ + fontMetrics().height() + 2;
    const int band = roomHeight < 0 ? height() : std::max(roomHeight, line);
    const QMargins margins(border_, border_, border_, std::max(border_, height() - band));
    if (contentsMargins() != margins) setContentsMargins(margins);
    setText(fitted.text);
    if (!underMouse()) SetSelectable(false);  // a new text has no selection
    QStringList tip;
    if (fitted.shortened) tip << SpokenValue();
    if (!struck_.isEmpty()) tip << struck_;
    if (!dotted_.isEmpty()) tip << dotted_;
    if (!toolTip_.isEmpty()) tip << toolTip_;
    if (const QString joined = tip.join('\n'); toolTip() != joined) setToolTip(joined);
}

QRect ValueLabel::Box() const { return rect().adjusted(border_, border_, -border_, -border_); }

QString ValueLabel::SpokenValue() const { return platform::qt::SpokenValue(value_); }

// A value with focus shows it, so Ctrl+C is expected.
void ValueLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    // A new value repaints inside the frame, which is drawn only where the repaint reaches it.
    if (border_ > 0 && !Box().contains(event->rect())) {
        // The frame as QFrame draws a sunken panel, around the whole label: its contents
        // rectangle is the text band.
        QPainter painter(this);
        QStyleOptionFrame frame;
        initStyleOption(&frame);
        frame.rect = rect();
        frame.frameShape = QFrame::Panel;
        frame.state |= QStyle::State_Sunken;
        frame.lineWidth = border_;
        frame.midLineWidth = 0;
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    }
    if (!struck_.isEmpty()) {
        // In the text's own colour, so it stands out as much as the text does.
        QPainter painter(this);
        painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DashLine));
        painter.drawRect(Box().adjusted(1, 1, -2, -2));
    }
    if (!dotted_.isEmpty()) {
        // A dotted line under the value, in the text's own colour, as wide as the value.
        QPainter painter(this);
        painter.setPen(QPen(palette().color(foregroundRole()), 1, Qt::DotLine));
        const QRect text = contentsRect().adjusted(indent(), 0, 0, 0);
        const int under = text.top() + fontMetrics().height() + 1;
        const int width = std::min(fontMetrics().horizontalAdvance(this->text()), text.width());
        painter.drawLine(text.left(), under, text.left() + width, under);
    }
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.state |= QStyle::State_KeyboardFocusChange;  // drawn after a mouse selection too
    focus.rect = Box().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}

QString ValueLabel::CopiedText() const {
    if (!Shortened() && hasSelectedText() && selectedText() != text()) return selectedText();
    return value_.trimmed();
}

void ValueLabel::Copy() const {
    const QString copied = CopiedText();
    if (!copied.isEmpty()) CopyNumber(copied, QClipboard::Clipboard, copiedMark_);
}

void ValueLabel::CopyWhole() const {
    if (!value_.trimmed().isEmpty())
        CopyNumber(value_.trimmed(), QClipboard::Clipboard, copiedMark_);
}

void ValueLabel::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
        Copy();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}

// The menu pops up without a nested event loop, so the window may close while it is open:
// as the label's child it goes with it, else it deletes itself once closed.
void ValueLabel::contextMenuEvent(QContextMenuEvent* event) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    //: Context menu of a value: the words and access key of Qt's own context menus
    QAction* copy = menu->addAction(tr("&Copy"), this, &ValueLabel::Copy);
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(!value_.trimmed().isEmpty());
    //: Context menu of a value, as Qt's own context menus say it
    menu->addAction(tr("Select All"), this, [this] { setSelection(0, int(text().size())); });
    menu->popup(event->globalPos());
    event->accept();
}

}  // namespace platform::qt
