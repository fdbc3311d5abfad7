// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <stdexcept>

#include "calcdriver.h"

namespace testing_support {

void CalcDriver::PressCommandKey(const std::string& action, const std::string& keys, bool repeat) {
    if (!Standalone()) {
        throw std::invalid_argument("with a renderer, keys are real key events: " + action);
    }
    if (!frmCalc.Loaded() || frmCalc.GetWindowState() == platform::WindowState::Minimized) {
        throw std::invalid_argument("a person cannot do \"" + action +
                                    "\": the window takes no keys");
    }
    const auto& taken = frmCalc.commandKeys;
    if (std::find(taken.begin(), taken.end(), keys) == taken.end()) {
        throw std::invalid_argument("\"" + action + "\": the window takes no such key");
    }
    frmCalc.UserPressCommandKey({keys, focused_, repeat});
    Sync();
}

}  // namespace testing_support
