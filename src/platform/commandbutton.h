// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "control.h"
#include "event.h"

namespace platform {

// A push button whose caption is set when it is made. A click, or a non-repeating Enter or Space,
// raises Click.
class CommandButton final : public Control {
  public:
    // Its kind agrees with the visit Accept makes, so As<CommandButton> finds it.
    Kind GetKind() const override { return Kind::CommandButton; }
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    CommandButton(Form& owner, std::string name, Place place, Text caption,
                  Frame* container = nullptr);

    const Text& Caption() const { return caption_; }
    void UserClick() override;

    Event Click;

  private:
    Text caption_;
};

}  // namespace platform
