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
    // A new caption is drawn plainly: it drops what SetStruck said of the one before, and the
    // disambiguation it was marked with.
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
    void SaveOwn(ControlState& state) const override;
    void RestoreOwn(const ControlState& state) override;

    std::string caption_;
    std::string meaning_;  // the disambiguation of the caption it was made with
    std::string struck_;
    std::string dotted_;
};

}  // namespace platform
