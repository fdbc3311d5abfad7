// SPDX-License-Identifier: GPL-3.0-or-later
#include "control.h"

#include <utility>

#include "form.h"

namespace platform {

Control::Control(Form& owner, std::string name, Place place, Frame* container)
    : owner_(owner), name_(std::move(name)), place_(place), container_(container) {}

void Control::EndRefusal() { owner_.EndRefusal(); }

}  // namespace platform
