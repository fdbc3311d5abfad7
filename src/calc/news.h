// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace calc {

// What the values that a screen reader is told of read when it was last told: a value is
// news when it reads otherwise now.
struct HeardValues {
    std::string answer;
    std::string secondAnswer;
    std::string memory;
    std::string store;
};

}  // namespace calc
