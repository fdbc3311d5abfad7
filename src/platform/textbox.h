// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "control.h"
#include "event.h"

namespace platform {

// A single-line input box. Typing and assignment are the same thing to it: Change is raised
// only when the stored text really changes, which is what ends a handler's rewrite loop.
class TextBox : public Control {
  public:
    TextBox(Form& owner, std::string name, Place place, std::string text,
            Frame* container = nullptr);

    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    void UserClick() override { Raise(Click); }

    // Whether the user is typing in it. Leaving it raises LostFocus.
    bool HasFocus() const { return focused_; }
    void UserFocus(bool focused);

    Event Change;
    Event Click;
    Event LostFocus;

  private:
    std::string text_;
    bool focused_ = false;
};

}  // namespace platform
