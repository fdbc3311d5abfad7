// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowframe.h"

namespace platform::qt {

QSize CountedFrame(std::optional<QSize> real, double devicePixelRatio, bool wayland) {
    const bool known = real && (real->width() > 0 || real->height() > 0);
    const bool scales = devicePixelRatio == 1.0 || wayland;
    // Real 4x30 at ratio 1.0 counts as 4x30; real 1x10 grows to 2x25; ratio 2.0 off Wayland gives
    // 2x25.
    return known && scales ? real->expandedTo(kNominalFrame) : kNominalFrame;
}

}  // namespace platform::qt
