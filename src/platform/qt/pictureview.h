// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "controlview.h"
#include "image.h"

namespace platform::qt {

// A fixed picture, scaled to the control's size; sharper from its @2x drawing above 1x.
class PictureView : public ControlView {
  public:
    PictureView(Image& image, QWidget* parent, const ViewContext& context);

  protected:
    bool SyncContent() override { return false; }
};

}  // namespace platform::qt
