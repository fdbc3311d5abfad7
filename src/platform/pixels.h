// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace platform {

// 15 twips to a device-independent pixel, as at 96 dots per inch. A window lays out each edge
// and size of a control in whole pixels, rounded from its twips.
constexpr int kTwipsPerPixel = 15;

inline int ToPixels(int twips) {
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}
inline int ToTwips(int pixels) { return pixels * kTwipsPerPixel; }

}  // namespace platform
