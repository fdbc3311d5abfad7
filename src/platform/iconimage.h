// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// One image of a window's icon: a resource path, and its width and height in pixels.
struct IconImage {
    std::string path;
    int pixels = 0;
};

}  // namespace platform
