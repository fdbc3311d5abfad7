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

    Label(Form& owner, std::string name, Place place, std::string caption,
          Frame* container = nullptr);

    const std::string& Caption() const { return caption_; }
    // A new caption is drawn plainly: it drops what SetStruck said of the one before.
    void SetCaption(std::string caption);

    // Words that strike the caption out: it is drawn struck through, in italics inside a
    // dashed outline, the words are its tooltip and a screen reader hears them instead of it.
    // Empty: drawn plainly. Raises nothing.
    const std::string& Struck() const { return struck_; }
    void SetStruck(std::string words) { struck_ = std::move(words); }
    // Words that qualify the caption: it is underlined with dots, the words are its tooltip
    // and a screen reader hears them after it (but not after words that strike it out).
    // Empty: none. Raises nothing.
    const std::string& Dotted() const { return dotted_; }
    void SetDotted(std::string words) { dotted_ = std::move(words); }

    Event Change;

  private:
    std::string caption_;
    std::string struck_;
    std::string dotted_;
};

}  // namespace platform
