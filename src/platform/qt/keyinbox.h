// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include "typedkey.h"

class QKeyEvent;

namespace platform::qt {

// A key in a text box as its KeyPress sees it (see TypedKey), with `repeat` left to the
// caller. The keypad's decimal key and the main keyboard's "," type the calculator's ".", in
// every language, as a pocket calculator's one decimal key does. Nothing for a key that is
// not the box's (Tab, a modifier alone, a key with Ctrl, Alt or Meta, a control character).
std::optional<TypedKey> KeyInBox(const QKeyEvent& event);

// Whether a key is one of the platform's standard shortcuts (copy, paste, undo, a word left).
bool IsEditingShortcut(const QKeyEvent& event);

}  // namespace platform::qt
