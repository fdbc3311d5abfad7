// SPDX-License-Identifier: GPL-3.0-or-later
#include "optionbutton.h"

#include <utility>

#include "form.h"

namespace platform {

OptionButton::OptionButton(Form& owner, std::string name, Place place, std::string caption,
                           Frame* container)
    : Control(owner, std::move(name), place, container), caption_(std::move(caption)) {}

std::vector<OptionButton*> OptionButton::Group() const {
    std::vector<OptionButton*> group;
    for (const auto& control : Owner().Controls()) {
        auto* button = As<OptionButton>(*control);
        if (button != nullptr && button->Container() == Container()) group.push_back(button);
    }
    return group;
}

void OptionButton::SetValue(bool selected) {
    if (!selected) {
        value_ = false;
        return;
    }
    for (OptionButton* other : Group()) other->value_ = false;
    value_ = true;
    Raise(Click);
}

bool OptionButton::IsTabStop() const {
    if (value_) return true;
    const std::vector<OptionButton*> group = Group();
    for (const OptionButton* button : group) {
        if (button->value_) return false;
    }
    return group.front() == this;
}

}  // namespace platform
