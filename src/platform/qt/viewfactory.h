// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "controlview.h"

namespace platform::qt {

// The view of a control's kind, synced once. The only place that chooses by kind: a new
// kind of control needs a case here and its own view.
std::unique_ptr<ControlView> MakeView(Control& control, QWidget* parent,
                                      const ViewContext& context);

}  // namespace platform::qt
