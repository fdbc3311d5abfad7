// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <cmath>

#include "control.h"

namespace platform::qt {

// 15 twips to a device-independent pixel, as at 96 dots per inch; Qt scales from there.
constexpr int kTwipsPerPixel = 15;

inline int ToPixels(int twips) {
    return static_cast<int>(std::lround(twips / static_cast<double>(kTwipsPerPixel)));
}
inline int ToTwips(int pixels) { return pixels * kTwipsPerPixel; }

inline QRect ToPixels(const Place& place) {
    return {ToPixels(place.left), ToPixels(place.top), ToPixels(place.width),
            ToPixels(place.height)};
}

}  // namespace platform::qt
