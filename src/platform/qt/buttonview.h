// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>

#include "controlview.h"

class QPushButton;

namespace platform::qt {

// A command or option button: its caption on one line, in a smaller font where it would not
// fit, and a press (mouse, Space, Enter, arrow key or assistive technology) as the control's
// click. An option button's selection shows as the push button being down.
class ButtonView : public ControlView {
  public:
    // selected: whether the option is selected; empty for a command button.
    ButtonView(Control& control, QPushButton* button, const std::string& caption,
               std::function<bool()> selected, const ViewContext& context);

  protected:
    bool SyncContent() override;
    void Fit() override;

  private:
    QPushButton* button_;
    const std::string& caption_;  // the control's own
    std::function<bool()> selected_;
    std::string shownCaption_;
};

}  // namespace platform::qt
