// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "control.h"
#include "event.h"
#include "puttext.h"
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

    // Another form of the text, drawn small under it after "= " and said to a screen reader as
    // what the text reads as; it takes the footnote's place. Empty: none. Raises nothing.
    const std::string& ReadingHint() const { return readingHint_; }
    void SetReadingHint(std::string hint) { readingHint_ = std::move(hint); }

    // Words drawn small at the box's foot, in its tooltip, and said to a screen reader after
    // its name: empty where there are none. They are about the text they were given with and
    // go with the first change to it, however it is made; a paste of the program's own copy
    // brings the words the copy carried. Raises nothing.
    const std::string& Footnote() const { return footnote_; }
    void SetFootnote(std::string words) { footnote_ = std::move(words); }

    // Raises KeyPress; true when a handler took the key, so it does not go in. What the key does
    // to words said beside a control (Form::SayBeside) is the handler's to say; without one, it
    // ends them.
    bool UserType(TypedKey key);
    // Raises Put; where no handler took it, the text goes in as SetText puts it, with its
    // footnote.
    void UserPut(std::string text, std::string footnote = "");

    Event Change;
    Event Click;
    Event LostFocus;
    std::function<void(TypedKey&)> KeyPress;
    std::function<void(PutText&)> Put;

  private:
    void SaveOwn(ControlState& state) const override;
    void RestoreOwn(const ControlState& state) override;

    std::string text_;
    std::string readingHint_;
    std::string footnote_;
    bool focused_ = false;
    std::size_t selStart_ = 0;
    std::size_t selLength_ = 0;
    int selectionRequests_ = 0;
};

}  // namespace platform
