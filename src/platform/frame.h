// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

namespace platform {

// A borderless container; the option buttons inside one frame form one group.
class Frame final : public Control {
  public:
    Kind GetKind() const override { return Kind::Frame; }
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    Frame(Form& owner, std::string name, Place place, Frame* container = nullptr)
        : Control(owner, std::move(name), place, container) {}
};

}  // namespace platform
