// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

namespace platform {

// A borderless container; the option buttons inside one frame form one group.
class Frame : public Control {
  public:
    Frame(Form& owner, std::string name, Place place, Frame* container = nullptr)
        : Control(owner, Kind::Frame, std::move(name), place, container) {}
};

}  // namespace platform
