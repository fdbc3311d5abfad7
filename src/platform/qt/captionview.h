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

    void SetTextRoom(int height, int width) override;

  protected:
    bool SyncContent() override;
    void Fit() override;

  private:
    Label& label_;
    QLabel* shown_;
    std::string caption_;  // as last synced
    int textHeight_ = -1;  // twips; -1: the label's own height
};

}  // namespace platform::qt
