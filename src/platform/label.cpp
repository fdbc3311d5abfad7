// SPDX-License-Identifier: GPL-3.0-or-later
#include "label.h"

#include <utility>

namespace platform {

Label::Label(Form& owner, std::string name, Place place, Text caption, Frame* container)
    : Control(owner, std::move(name), place, container),
      caption_(std::move(caption.source)),
      meaning_(std::move(caption.disambiguation)) {}

void Label::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    meaning_.clear();
    struck_.clear();
    Raise(Change);
}

}  // namespace platform
