// SPDX-License-Identifier: GPL-3.0-or-later
#include "pushbutton.h"

#include <QKeyEvent>

#include "keyboard.h"

namespace platform::qt {

PushButton::PushButton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

void PushButton::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter comes with the keypad modifier; either Enter presses the button.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (!IsHeldKeyRepeat(*event)) click();  // a held Enter presses once
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace platform::qt
