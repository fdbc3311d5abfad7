// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

#include "control.h"
#include "event.h"

namespace platform {

// A caption the program writes; every assignment raises Change, even of the same caption.
class Label final : public Control {
  public:
    Kind GetKind() const override { return Kind::Label; }
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    // A caption marked with a disambiguation keeps it until the program writes another.
    Label(Form& owner, std::string name, Place place, Text caption, Frame* container = nullptr);

    const std::string& Caption() const { return caption_; }
    // The caption as it was marked for translation.
    Text MarkedCaption() const { return Text(caption_.c_str(), meaning_.c_str()); }
    // A new caption is current: it clears what SetStale said.
    void SetCaption(std::string caption);

    // Why the caption is no longer the value it stands for ("Cannot divide by zero"), while
    // it keeps an earlier one; empty while it is current. Raises nothing.
    const std::string& StaleReason() const { return staleReason_; }
    void SetStale(std::string reason) { staleReason_ = std::move(reason); }
    // What the caption rests on that is not all it seems ("Computed from a value read in
    // part"); empty: nothing. Raises nothing.
    const std::string& Note() const { return note_; }
    void SetNote(std::string note) { note_ = std::move(note); }

    Event Change;

  private:
    std::string caption_;
    std::string meaning_;  // the disambiguation of the caption it was made with
    std::string staleReason_;
    std::string note_;
};

}  // namespace platform
