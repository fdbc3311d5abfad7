// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "textbox.h"

class QKeyEvent;
class QMainWindow;
class QWidget;

namespace platform::qt {

class ValueLabel;

// A menu caption with an access key: its first letter that no other caption of the same menu
// (listed in `taken`) has, so "Mode" becomes "&Mode" and Alt+M opens it.
QString WithMnemonic(const QString& caption, QString& taken);

// A key in a text box as its KeyPress sees it (see TypedKey), with `repeat` left to the
// caller. The keypad's decimal key and the main keyboard's "," type the calculator's ".", in
// every language, as a pocket calculator's one decimal key does. Nothing for a key that is
// not the box's (Tab, a modifier alone, a key with Ctrl, Alt or Meta, a control character).
std::optional<TypedKey> KeyInBox(const QKeyEvent& event);

// Whether a key press is the key held down repeating: X flags few repeats, so a press of a
// key that was pressed and not yet released is one too. The application is watched from
// WatchHeldKeys on (the renderer calls it before any window).
void WatchHeldKeys();
// Whether a key is one of the platform's standard shortcuts (copy, paste, undo, a word left).
bool IsEditingShortcut(const QKeyEvent& event);
bool IsHeldKeyRepeat(const QKeyEvent& event);
// Delivers a key press to another widget as the same press: a key held down stays held there.
void ForwardKeyPress(QKeyEvent& event, QWidget& to);

// The window's own keys: F10 opens the first menu, and Ctrl+Shift+C copies the whole value
// of the value that the focused control copies (`focusedValue`; null: none).
void InstallWindowKeys(QMainWindow& window, std::function<const ValueLabel*()> focusedValue);

}  // namespace platform::qt
