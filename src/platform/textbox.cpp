// SPDX-License-Identifier: GPL-3.0-or-later
#include "textbox.h"

#include <algorithm>
#include <utility>

namespace platform {

TextBox::TextBox(Form& owner, std::string name, Place place, std::string text, Frame* container)
    : Control(owner, std::move(name), place, container), text_(std::move(text)) {}

void TextBox::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    footnote_.clear();
    Host().EndSaying();                 // a change of a text ends what was said, whoever makes it
    UserSelect(selStart_, selLength_);  // kept within the new text
    Raise(Change);
}

void TextBox::UserClick() {
    Host().EndSaying();
    Raise(Click);
}

void TextBox::UserFocus(bool focused) {
    if (focused == focused_) return;
    focused_ = focused;
    if (focused) Host().BoxFocused(*this);
    Host().EndSaying();
    if (!focused) Raise(LostFocus);
}

void TextBox::SetSelection(std::size_t start, std::size_t length) {
    UserSelect(start, length);
    ++selectionRequests_;
}

void TextBox::UserSelect(std::size_t start, std::size_t length) {
    selStart_ = std::min(start, text_.size());
    selLength_ = std::min(length, text_.size() - selStart_);
}

bool TextBox::UserType(TypedKey key) {
    // A box with a KeyPress handler leaves what was said beside it to the handler: it keeps the
    // words or ends them.
    if (!KeyPress) {
        Host().EndSaying();
        return false;
    }
    KeyPress(key);
    return key.taken;
}

void TextBox::SaveOwn(ControlState& state) const {
    state.text = text_;
    state.hint = readingHint_;
    state.footnote = footnote_;
    state.selStart = selStart_;
    state.selLength = selLength_;
    state.focused = focused_;
}

// The focus it is given back is known before the renderer moves it, so that the move raises
// nothing here (no LostFocus to settle a value that is being given back).
void TextBox::RestoreOwn(const ControlState& state) {
    text_ = state.text;
    readingHint_ = state.hint;
    footnote_ = state.footnote;
    focused_ = state.focused;
    selStart_ = state.selStart;
    selLength_ = state.selLength;
    ++selectionRequests_;
}

void TextBox::UserPut(std::string text, std::string footnote) {
    PutText put{std::move(text), std::move(footnote)};
    if (Put) Put(put);
    if (put.taken) return;
    SetText(put.text);
    if (!put.footnote.empty() && text_ == put.text) SetFootnote(std::move(put.footnote));
}

}  // namespace platform
