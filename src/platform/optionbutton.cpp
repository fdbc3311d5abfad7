// SPDX-License-Identifier: GPL-3.0-or-later
#include "optionbutton.h"

#include <utility>

#include "form.h"

namespace platform {

OptionButton::OptionButton(Form& owner, std::string name, Place place, std::string caption,
                           Frame* container)
    : Control(owner, Kind::OptionButton, std::move(name), place, container),
      caption_(std::move(caption)) {}

void OptionButton::SetValue(bool selected) {
    if (!selected) {
        value_ = false;
        return;
    }
    for (const auto& control : Owner().Controls()) {
        auto* other = dynamic_cast<OptionButton*>(control.get());
        if (other != nullptr && other != this && other->Container() == Container()) {
            other->value_ = false;
        }
    }
    value_ = true;
    Raise(Click);
}

}  // namespace platform
