// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "control.h"

namespace platform {

// A fixed picture, named by its resource path.
class Image final : public Control {
  public:
    Kind GetKind() const override { return Kind::Image; }
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    // The picture path is kept as given and returned by Picture. The name, place and optional
    // containing frame go to Control.
    Image(Form& owner, std::string name, Place place, std::string picture,
          Frame* container = nullptr)
        : Control(owner, std::move(name), place, container), picture_(std::move(picture)) {}

    const std::string& Picture() const { return picture_; }

  private:
    std::string picture_;
};

}  // namespace platform
