// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include <algorithm>

namespace platform::qt {

QPoint PlacedFrame(const QSize& frame, const QRect& owner, const QRect& available) {
    const QPoint centred = owner.center() - QPoint(frame.width() / 2, frame.height() / 2);
    // The far edges first, so that the near ones win where the window is the larger.
    auto within = [](int at, int length, int first, int extent) {
        return std::max(std::min(at, first + extent - length), first);
    };
    return {within(centred.x(), frame.width(), available.left(), available.width()),
            within(centred.y(), frame.height(), available.top(), available.height())};
}

}  // namespace platform::qt
