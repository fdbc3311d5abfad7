// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include "pixels.h"
#include "place.h"

namespace platform::qt {

using platform::ToPixels;
using platform::ToTwips;

inline QRect ToPixels(const Place& place) {
    // Each of left, top, width and height converts on its own, into QRect's position-and-size
    // form.
    return {ToPixels(place.left), ToPixels(place.top), ToPixels(place.width),
            ToPixels(place.height)};
}

}  // namespace platform::qt
