// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <utility>
#include <vector>

#include "controlview.h"

namespace platform::qt {

// How much of a control's area lies in the visible client area. A control is in reach only
// while all of it does: out of it (below a shortened window, or beyond its right edge) it
// takes no focus, is not announced and takes no action from assistive technology, which is
// told that it is not showing.
ControlView::Sight SightOf(const QRect& area, const QRect& visibleClient);

using Sights = std::vector<std::pair<ControlView*, ControlView::Sight>>;

// The sight of every view on the client as its widget lies now. Until the window shows
// (`shown`) its client is not laid out, so nothing is out of sight for it.
Sights SightsOf(QWidget* client, bool shown, const std::vector<ControlView*>& views);

// How a view of the tab order takes focus: only in reach, and only where it is a Tab stop;
// by Tab, and by a click only where text is typed (a click on a button or a value leaves
// focus in the box being typed in). The arrows still move between an option group's buttons.
Qt::FocusPolicy FocusPolicyOf(const ControlView& view, bool inReach);

// Applies the rule of reach; the views of `tabOrder` take focus by FocusPolicyOf.
void ApplyReach(const Sights& sights, const std::vector<Control*>& tabOrder);

// Moves focus from a widget out of reach to the next one of `window` that takes it.
void MoveFocusOn(QWidget* window, QWidget* focused);

}  // namespace platform::qt
