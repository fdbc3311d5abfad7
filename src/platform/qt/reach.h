// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include "controlview.h"

namespace platform::qt {

class FormWindow;

// How much of a control's area lies in the visible client area. A control is in reach only
// while all of it does: out of it (below the window in Simple mode, or beyond its right edge)
// it takes no focus, is not announced and takes no action from assistive technology, which is
// told that it is not showing.
ControlView::Sight SightOf(const QRect& area, const QRect& visibleClient);

// Applies the rule to every control of the window; focus that stood on one out of reach moves
// on to the next in reach.
void UpdateReach(FormWindow& window);

}  // namespace platform::qt
