// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandbutton.h"

#include <utility>

namespace platform {

CommandButton::CommandButton(Form& owner, std::string name, Place place, Text caption,
                             Frame* container)
    : Control(owner, std::move(name), place, container), caption_(std::move(caption)) {}

// The form's words end before Click's handlers run, so anything those handlers say is left
// standing.
void CommandButton::UserClick() {
    Host().EndSaying();
    Raise(Click);
}

}  // namespace platform
