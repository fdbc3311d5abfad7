// SPDX-License-Identifier: GPL-3.0-or-later
#include "control.h"

#include <utility>

namespace platform {

Control::Control(Form& owner, std::string name, Place place, Frame* container)
    : owner_(owner), name_(std::move(name)), place_(place), container_(container) {}

// Place and visibility are filled here, and each kind adds its own fields through SaveOwn. Fields
// of other kinds stay at their defaults.
ControlState Control::State() const {
    ControlState state;
    state.place = place_;
    state.visible = visible_;
    SaveOwn(state);
    return state;
}

// Mirrors State: the shared part first, then the kind's own.
void Control::Restore(const ControlState& state) {
    place_ = state.place;
    visible_ = state.visible;
    RestoreOwn(state);
}

}  // namespace platform
