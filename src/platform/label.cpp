// SPDX-License-Identifier: GPL-3.0-or-later
#include "label.h"

#include <utility>

namespace platform {

Label::Label(Form& owner, std::string name, Place place, std::string caption, Frame* container)
    : Control(owner, std::move(name), place, container), caption_(std::move(caption)) {}

void Label::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    struck_.clear();
    Raise(Change);
}

}  // namespace platform
