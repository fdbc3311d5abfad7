// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <vector>

#include "controlview.h"

namespace platform::qt {

// How much of a control's area lies in the visible client area. A control is in reach only
// while all of it does: out of it (below the window in Simple mode, or beyond its right edge)
// it takes no focus, is not announced and takes no action from assistive technology, which is
// told that it is not showing.
ControlView::Sight SightOf(const QRect& area, const QRect& visibleClient);

// Applies the rule to every view on the client; those of `tabOrder` take focus only in reach.
// Until the window shows (`shown`) its client is not laid out, so nothing is hidden for it.
void UpdateReach(QWidget* client, bool shown, const std::vector<ControlView*>& views,
                 const std::vector<Control*>& tabOrder);

// Moves focus from a widget out of reach to the next one of `window` that takes it.
void MoveFocusOn(QWidget* window, QWidget* focused);

}  // namespace platform::qt
