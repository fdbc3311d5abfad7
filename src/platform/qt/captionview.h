// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "controlview.h"
#include "label.h"

class QLabel;

namespace platform::qt {

// A label that names or explains: its caption wrapped at blanks, in a smaller font where the
// caption would not fit above the controls drawn over the label's lower part.
class CaptionView : public ControlView {
  public:
    CaptionView(Label& label, QWidget* parent, const ViewContext& context);

  protected:
    bool SyncContent() override;
    void Fit() override;

  private:
    Label& label_;
    QLabel* drawn_;
    Text caption_;  // as last synced
};

}  // namespace platform::qt
