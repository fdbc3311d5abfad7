// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QKeyEvent;
class QMainWindow;

namespace platform::qt {

class ValueLabel;

// A menu caption with an access key: its first letter that no other caption of the same menu
// (listed in `taken`) has, so "Mode" becomes "&Mode" and Alt+M opens it.
QString WithMnemonic(const QString& caption, QString& taken);

// What a key types into a text box, as its KeyPress sees it: its text, "\r" for Enter and
// "\b" for Backspace; the keypad's decimal key types "." whatever the layout makes of it.
// Empty for a key that types nothing (a shortcut, an arrow, Tab).
QString TypedText(const QKeyEvent& event);

// The window's own keys: F10 opens the first menu, and Ctrl+Shift+C copies the whole value
// of the value that the focused control copies (`focusedValue`; null: none).
void InstallWindowKeys(QMainWindow& window, std::function<const ValueLabel*()> focusedValue);

}  // namespace platform::qt
