// SPDX-License-Identifier: GPL-3.0-or-later
#include "label.h"

#include <utility>

namespace platform {

// The caption's source becomes the text and its disambiguation becomes meaning_, so MarkedCaption
// returns the same pair until SetCaption.
Label::Label(Form& owner, std::string name, Place place, Text caption, Frame* container)
    : Control(owner, std::move(name), place, container),
      caption_(std::move(caption.source)),
      meaning_(std::move(caption.disambiguation)) {}

// Change is raised after the update, so a handler sees the new caption with no strike-out and no
// disambiguation. Dotted words are kept.
void Label::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    meaning_.clear();
    struck_.clear();
    Raise(Change);
}

// All four strings, including the disambiguation, are carried through ControlState.
void Label::SaveOwn(ControlState& state) const {
    state.text = caption_;
    state.meaning = meaning_;
    state.struck = struck_;
    state.dotted = dotted_;
}

void Label::RestoreOwn(const ControlState& state) {
    caption_ = state.text;
    meaning_ = state.meaning;
    struck_ = state.struck;
    dotted_ = state.dotted;
}

}  // namespace platform
