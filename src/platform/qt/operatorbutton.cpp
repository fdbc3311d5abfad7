// SPDX-License-Identifier: GPL-3.0-or-later
#include "operatorbutton.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <vector>

#include "selectionmark.h"

namespace platform::qt {

// Checkable, so that isChecked marks the selected button of its group and paintEvent draws that
// one pressed.
OperatorButton::OperatorButton(QWidget* parent) : PushButton(parent) { setCheckable(true); }

// The arrows move focus, and the click, between the visible sibling OperatorButtons that take
// focus, in child order, wrapping at either end; other keys go to PushButton.
void OperatorButton::keyPressEvent(QKeyEvent* event) {
    int step = 0;
    switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up:
            step = -1;
            break;
        case Qt::Key_Right:
        case Qt::Key_Down:
            step = 1;
            break;
        default:
            PushButton::keyPressEvent(event);
            return;
    }
    std::vector<OperatorButton*> group;
    for (QObject* child : parentWidget()->children()) {
        auto* button = qobject_cast<OperatorButton*>(child);
        if (button != nullptr && button->isVisible() && button->focusPolicy() != Qt::NoFocus) {
            group.push_back(button);
        }
    }
    const auto here = std::find(group.begin(), group.end(), this);
    // A button that is hidden or takes no focus is not in the group, so the arrow does nothing on
    // it.
    if (here == group.end()) return;
    const auto count = static_cast<std::ptrdiff_t>(group.size());
    // Adding count keeps the index from going negative before the modulo: with 3 buttons, Left on
    // the first gives (0 - 1 + 3) % 3 = 2, the last.
    OperatorButton* next = group[((here - group.begin()) + step + count) % count];
    next->setFocus(Qt::OtherFocusReason);
    // Clicking the button, not only focusing it, makes an arrow select it too.
    next->click();
    event->accept();
}

void OperatorButton::paintEvent(QPaintEvent* event) {
    if (!isChecked()) {
        PushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor fill = SelectedFill(palette());
    painter.setPen(QPen(palette().color(QPalette::Shadow), 1));
    painter.setBrush(fill);
    // The half-pixel inset puts the 1-pixel antialiased outline on pixel centres, so it draws
    // sharp.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    // A darker inner edge at the top and left: the button is down.
    painter.setPen(QPen(fill.darker(160), 1));
    painter.drawLine(QPointF(1.5, 1.5), QPointF(width() - 2.5, 1.5));
    painter.drawLine(QPointF(1.5, 1.5), QPointF(1.5, height() - 2.5));
    painter.setPen(SelectedText(palette()));
    painter.setFont(font());
    // The text is shifted one pixel right and down, as on a pressed button.
    painter.drawText(rect().translated(1, 1), Qt::AlignCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = fill;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

}  // namespace platform::qt
