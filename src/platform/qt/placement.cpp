// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <algorithm>

namespace platform::qt {

QPoint PlacedFrame(const QSize& frame, const QRect& owner, const QRect& available) {
    // The far edge first, so that the near one wins where the window is the larger.
    auto within = [](int at, int length, int first, int extent) {
        return std::max(std::min(at, first + extent - length), first);
    };
    const int right = owner.left() + owner.width();
    const int left = owner.left() - frame.width();
    const int roomRight = available.left() + available.width() - right;
    const int roomLeft = owner.left() - available.left();
    int x = right;
    if (roomRight < frame.width() && (roomLeft >= frame.width() || roomLeft > roomRight)) x = left;
    return {within(x, frame.width(), available.left(), available.width()),
            within(owner.top(), frame.height(), available.top(), available.height())};
}

}  // namespace platform::qt
