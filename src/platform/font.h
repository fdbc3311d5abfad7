// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// Compares family, points and bold member by member, so fonts differing only in size are unequal.
struct Font {
    std::string family = "MS Sans Serif";
    double points = 8.25;
    bool bold = false;

    bool operator==(const Font&) const = default;
};

}  // namespace platform
