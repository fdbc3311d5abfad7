// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandbutton.h"
#include "form.h"
#include "label.h"

namespace info {

// "How to use": six numbered steps and a note on Simple mode; "OK" closes it.
class FrmCalcHelp : public platform::Form {
  public:
    explicit FrmCalcHelp(platform::Application& app);

    platform::Label& lblTitle;
    platform::Label& Label1;
    platform::CommandButton& cmdOkay;
};

}  // namespace info
