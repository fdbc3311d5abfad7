// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "control.h"
#include "event.h"
#include "typedkey.h"

namespace platform {

// A single-line input box. Typing and assignment are the same thing to it: Change is raised
// only when the stored text really changes, which is what ends a handler's rewrite loop.
class TextBox final : public Control {
  public:
    Kind GetKind() const override { return Kind::TextBox; }
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    TextBox(Form& owner, std::string name, Place place, std::string text,
            Frame* container = nullptr);

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    void UserClick() override;

    // Whether the user is typing in it. Leaving it raises LostFocus.
    bool HasFocus() const { return focused_; }
    void UserFocus(bool focused);

    // The selection, in bytes of Text(); a caret is a selection of length 0. The user's is
    // reported before each key; a handler's is shown by the renderer.
    std::size_t SelStart() const { return selStart_; }
    std::size_t SelLength() const { return selLength_; }
    void SetSelection(std::size_t start, std::size_t length);
    void SelectAll() { SetSelection(0, text_.size()); }
    int SelectionRequests() const { return selectionRequests_; }
    void UserSelect(std::size_t start, std::size_t length);

    // What the program reads the text as where it reads only its start ("12.5" for "12.5%");
    // empty where it reads all of it. Raises nothing.
    const std::string& ReadAs() const { return readAs_; }
    void SetReadAs(std::string readAs) { readAs_ = std::move(readAs); }

    // Why a number in the box is not all it seems though all of its text reads ("Computed
    // from a value read only in part" for a number carried from such a value): empty where
    // nothing is. The mark belongs to the text that it was given with and goes with the first
    // change to that text, however it is made. Raises nothing.
    const std::string& Mark() const { return mark_; }
    void SetMark(std::string why) { mark_ = std::move(why); }

    // Raises KeyPress; true when a handler took the key, so it does not go in. What the key does
    // to an open refusal (Form::Refuse) is the handler's to say; without one, it ends it.
    bool UserType(TypedKey key);

    Event Change;
    Event Click;
    Event LostFocus;
    std::function<void(TypedKey&)> KeyPress;

  private:
    std::string text_;
    std::string readAs_;
    std::string mark_;
    bool focused_ = false;
    std::size_t selStart_ = 0;
    std::size_t selLength_ = 0;
    int selectionRequests_ = 0;
};

}  // namespace platform
