// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "controlview.h"

namespace platform::qt {

// Where each kind of control gets its view: a new kind of control needs its cases here and a
// view of its own. (Code that treats one kind apart asks the control with `As`.)

// The view of a control, not yet synced: its text room and origin are set first.
std::unique_ptr<ControlView> MakeView(Control& control, QWidget* parent,
                                      const ViewContext& context);

}  // namespace platform::qt
