// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controlview.h"
#include "frame.h"

namespace platform::qt {

// A borderless frame: the container of its option buttons, one group to assistive technology.
class FrameView : public ControlView {
  public:
    FrameView(Frame& frame, QWidget* parent, const ViewContext& context);

  protected:
    bool SyncContent() override { return false; }
};

}  // namespace platform::qt
