// SPDX-License-Identifier: GPL-3.0-or-later
#include "textbox.h"

#include <utility>

namespace platform {

TextBox::TextBox(Form& owner, std::string name, Place place, std::string text, Frame* container)
    : Control(owner, Kind::TextBox, std::move(name), place, container), text_(std::move(text)) {}

void TextBox::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Raise(Change);
}

void TextBox::UserFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    if (!focused) Raise(LostFocus);
}

}  // namespace platform
