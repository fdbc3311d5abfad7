// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform::qt {

// Where the frame of a window opened for an owner goes: beside the owner's frame, at its right
// where it fits on the screen's available area, else at its left, else on the side with more
// room, moved no further over the owner than it takes to lie within the area; its top level
// with the owner's, moved only as far as it takes to lie within the area. So it leaves the
// owner's menu bar and controls in sight wherever there is room beside it. A window taller or
// wider than the area keeps its top or left edge on it, where its title bar is.
QPoint PlacedFrame(const QSize& frame, const QRect& owner, const QRect& available);

}  // namespace platform::qt
