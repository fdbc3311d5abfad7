// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "controlview.h"

namespace platform::qt {

// How a view of the tab order takes focus: only in reach, and only where it is a Tab stop;
// by Tab, and by a click only where text is typed (a click on a button or a value leaves
// focus in the box being typed in). The arrows still move between an option group's buttons.
Qt::FocusPolicy FocusPolicyOf(const ControlView& view, bool inReach);

// Shows each view as its control's sight has it (Form::ReportClientArea): out of reach it
// takes no focus, is not announced and takes no action from assistive technology, which is
// told that it is not showing. The views of `tabOrder` take focus by FocusPolicyOf.
void ApplyReach(const std::vector<ControlView*>& views, const std::vector<Control*>& tabOrder);

}  // namespace platform::qt
