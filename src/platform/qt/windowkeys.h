// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "controlview.h"
#include "form.h"

class QMainWindow;

namespace platform::qt {

// The window's own keys: F10 opens the first menu, and Ctrl+Shift+C copies the whole value
// that the focused control copies (`copyFocusedValue`).
void InstallWindowKeys(QMainWindow& window, std::function<void()> copyFocusedValue);

// The form's command keys (Form::commandKeys), pressed anywhere in the window, held or not,
// reach the form as they are pressed and go no further; `controlOf` names the control of the
// focused widget.
void InstallCommandKeys(QMainWindow& window, Form& form, Dispatch dispatch,
                        std::function<const Control*(const QWidget*)> controlOf);

}  // namespace platform::qt
