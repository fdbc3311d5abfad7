// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// A key the user pressed in a text box, before it acts: what it types ("7", "+"; "\r" for
// Enter, "\b" Backspace, "\x7f" Delete, "\x1b" Escape; empty for a key that only moves the
// caret), whether it is on the keypad, and whether it is the key held down repeating. A
// KeyPress handler that takes it keeps it from acting in the box.
struct TypedKey {
    std::string text;
    bool keypad = false;
    bool repeat = false;
    bool taken = false;
};

}  // namespace platform
