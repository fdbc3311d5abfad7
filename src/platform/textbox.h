// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "control.h"
#include "event.h"

namespace platform {

// A key the user typed into a text box, before it goes in: its text ("7", "+", "\r" for
// Enter, "\b" for Backspace). A KeyPress handler that takes it keeps it out of the box.
struct TypedKey {
    std::string text;
    bool taken = false;
};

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

    void UserClick() override { Raise(Click); }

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

    // Raises KeyPress; true when a handler took the key, so it does not go in.
    bool UserType(std::string text);

    Event Change;
    Event Click;
    Event LostFocus;
    std::function<void(TypedKey&)> KeyPress;

  private:
    std::string text_;
    bool focused_ = false;
    std::size_t selStart_ = 0;
    std::size_t selLength_ = 0;
    int selectionRequests_ = 0;
};

}  // namespace platform
