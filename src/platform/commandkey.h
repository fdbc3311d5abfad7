// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

class Control;

// A key held with Ctrl that a window takes from anywhere in it, before any control hears it:
// its name as Qt writes it in any language ("Ctrl+Shift+P"), the control that had focus
// (null: none), and whether it is the key held down repeating.
struct CommandKey {
    std::string keys;
    const Control* focused = nullptr;
    bool repeat = false;
};

}  // namespace platform
