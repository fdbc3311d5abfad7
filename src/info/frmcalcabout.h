// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "commandbutton.h"
#include "form.h"
#include "image.h"
#include "label.h"

namespace info {

// "About": the logo, the product's name and version and one line about it; "OK" closes it.
class FrmCalcAbout : public platform::Form {
  public:
    explicit FrmCalcAbout(platform::Application& app);

    platform::Image& imgLogo;
    platform::Label& lblTitle;
    platform::Label& lblDesc2;
    platform::CommandButton& cmdClose;
};

}  // namespace info
