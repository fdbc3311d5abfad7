// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "controlview.h"
#include "optionbutton.h"

class QPushButton;

namespace platform::qt {

// A command or option button: its caption on one line, in a smaller font where it would not
// fit, and a press (mouse, Space, Enter, arrow key or assistive technology) as the control's
// click. An option button's selection shows as the push button being down.
class ButtonView : public ControlView {
  public:
    // option: the option button it shows; null for a command button.
    ButtonView(Control& control, QPushButton* button, const Text& caption,
               const OptionButton* option, const ViewContext& context);

    bool ShownInPart() const override { return false; }

  protected:
    bool SyncContent() override;
    void Fit() override;

  private:
    QPushButton* button_;
    const OptionButton* option_;
};

}  // namespace platform::qt
