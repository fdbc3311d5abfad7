// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform::qt {

// Where the frame of a window opened for an owner goes: centred over the owner's frame, then
// moved no more than it takes to lie within the screen's available area. A window taller or
// wider than that area keeps its top or left edge on it, where its title bar is.
QPoint PlacedFrame(const QSize& frame, const QRect& owner, const QRect& available);

}  // namespace platform::qt
