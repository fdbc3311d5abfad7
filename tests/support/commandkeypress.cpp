// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <stdexcept>

#include "calcdriver.h"

namespace testing_support {

// Only a driver without a renderer presses keys this way, and only into a loaded window that is
// not minimized. Keys the form lists in commandKeys go to UserPressCommandKey with the focused
// control and repeat flag, followed by Sync. Any other key is matched against key commands, and a
// key nobody binds throws.
void CalcDriver::PressCommandKey(const std::string& action, const std::string& keys, bool repeat) {
    if (!Standalone()) {
        throw std::invalid_argument("with a renderer, keys are real key events: " + action);
    }
    if (!frmCalc.Loaded() || frmCalc.GetWindowState() == platform::WindowState::Minimized) {
        throw std::invalid_argument("a person cannot do \"" + action +
                                    "\": the window takes no keys");
    }
    const auto& taken = frmCalc.commandKeys;
    if (std::find(taken.begin(), taken.end(), keys) != taken.end()) {
        frmCalc.UserPressCommandKey({keys, focused_, repeat});
        Sync();
        return;
    }
    // Else a key of the focused control's, or of the window's own (Esc, Ctrl+Z).
    for (const auto* commands :
         {focused_ != nullptr ? &focused_->keyCommands : nullptr, &frmCalc.keyCommands}) {
        if (commands == nullptr) continue;
        for (const platform::KeyCommand& command : *commands) {
            if (command.keys == keys) return command.action();
        }
    }
    throw std::invalid_argument("\"" + action + "\": the window takes no such key");
}

}  // namespace testing_support
