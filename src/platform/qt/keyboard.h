// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform::qt {

class FormWindow;

// A menu caption with an access key: its first letter that no other caption of the same menu
// (listed in `taken`) has, so "Mode" becomes "&Mode" and Alt+M opens it.
QString WithMnemonic(const QString& caption, QString& taken);

// The window's own keys: F10 opens the first menu, and Ctrl+Shift+C copies the whole value
// that the focused control names as its answer (an equation's answer from its boxes, its
// operators and its "Sto").
void InstallWindowKeys(FormWindow& window);

}  // namespace platform::qt
