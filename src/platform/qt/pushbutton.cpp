// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushbutton.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "heldkeys.h"

namespace platform::qt {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setFocusPolicy(Qt::TabFocus);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool space = event->key() == Qt::Key_Space;
    // The keypad's Enter comes with the keypad modifier. Space counts as it goes down, as
    // Enter does: X repeats a held key as releases and presses alike.
    if ((enter || space) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        emit KeyPressed(IsHeldKeyRepeat(*event));
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void PushButton::mouseReleaseEvent(QMouseEvent* event) {
    byMouse_ = true;
    QPushButton::mouseReleaseEvent(event);
    byMouse_ = false;
}

}  // namespace platform::qt
