// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Left, top, width, height in twips, relative to the client area or the containing frame.
struct Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Place&) const = default;
};

}  // namespace platform
