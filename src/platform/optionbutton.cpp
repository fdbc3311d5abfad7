// SPDX-License-Identifier: GPL-3.0-or-later
#include "optionbutton.h"

#include <utility>

namespace platform {

OptionButton::OptionButton(Form& owner, std::string name, Place place, std::string caption,
                           Frame* container)
    : Control(owner, std::move(name), place, container), caption_(std::move(caption)) {}

// Scans every control of the host window and keeps the option buttons whose container matches this
// one's; buttons in another frame belong to another group.
std::vector<OptionButton*> OptionButton::Group() const {
    std::vector<OptionButton*> group;
    for (const auto& control : Host().Controls()) {
        auto* button = As<OptionButton>(*control);
        if (button != nullptr && button->Container() == Container()) group.push_back(button);
    }
    return group;
}

void OptionButton::UserClick() {
    Host().EndSaying();
    SetValue(true);
}

void OptionButton::SetValue(bool selected) {
    if (!selected) {
        value_ = false;
        return;
    }
    // Clearing the whole group, this button included, before setting this one leaves exactly one
    // selected in the group.
    for (OptionButton* other : Group()) other->value_ = false;
    value_ = true;
    Raise(Click);
}

// Asked of every button at each sync: one pass over the window's controls, no group built.
bool OptionButton::IsTabStop() const {
    // Example: a group of A, B and C with none selected: A is met first and no button is selected,
    // so only A answers true; once B is selected, A and C stop at B and return false.
    if (value_) return true;
    const OptionButton* first = nullptr;
    for (const auto& control : Host().Controls()) {
        const auto* button = As<OptionButton>(*control);
        if (button == nullptr || button->Container() != Container()) continue;
        // Another selected button in the group holds the stop, so this unselected one is not a
        // stop.
        if (button->value_) return false;
        if (first == nullptr) first = button;
    }
    return first == this;
}

}  // namespace platform
