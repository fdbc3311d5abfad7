// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QMainWindow;

namespace platform::qt {

// The window's own keys: F10 opens the first menu, and Ctrl+Shift+C copies the whole value
// that the focused control copies (`copyFocusedValue`).
void InstallWindowKeys(QMainWindow& window, std::function<void()> copyFocusedValue);

}  // namespace platform::qt
