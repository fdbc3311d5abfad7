// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <optional>

namespace platform::qt {

// A common window manager's frame at 1x: borders and title bar, in pixels.
inline constexpr QSize kNominalFrame(2, 25);

// The frame that a window's outer size counts, in device-independent pixels. The real frame
// (none: not yet shown, or a compositor that decorates the window itself and says nothing)
// counts where it scales with the window: Qt's own decorations (Wayland) or a window manager's
// frame at 1x. A frame drawn in device pixels at another scale would give the client more or
// less room than the design, so the nominal frame stands in; and a frame smaller than that one
// (no title bar) would show more than the design, so it counts as at least the nominal frame.
QSize CountedFrame(std::optional<QSize> real, double devicePixelRatio, bool wayland);

}  // namespace platform::qt
