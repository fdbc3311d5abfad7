// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <functional>

#include "controlview.h"
#include "form.h"

class QMainWindow;

namespace platform {
class Form;
}

namespace platform::qt {

// What the form's own key for a standard action does (Ctrl+Z for Undo), run as the user's
// action; empty where the form has no such key.
std::function<void()> FormCommandFor(const Form& form, QKeySequence::StandardKey standard,
                                     Dispatch dispatch);

// The window's own keys: F10 opens the first menu, and Ctrl+Shift+C copies the whole value
// that the focused control copies (`copyFocusedValue`).
void InstallWindowKeys(QMainWindow& window, std::function<void()> copyFocusedValue);

// The form's command keys (Form::commandKeys), pressed anywhere in the window, held or not,
// reach the form as they are pressed and go no further; `controlOf` names the control of the
// focused widget.
void InstallCommandKeys(QMainWindow& window, Form& form, Dispatch dispatch,
                        std::function<const Control*(const QWidget*)> controlOf);

}  // namespace platform::qt
