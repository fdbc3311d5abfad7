// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "control.h"
#include "event.h"

namespace platform {

class CommandButton final : public Control {
  public:
    Kind GetKind() const override { return Kind::CommandButton; }
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    CommandButton(Form& owner, std::string name, Place place, std::string caption,
                  Frame* container = nullptr);

    const std::string& Caption() const { return caption_; }
    void UserClick() override { Raise(Click); }

    Event Click;

  private:
    std::string caption_;
};

}  // namespace platform
