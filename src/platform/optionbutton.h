// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "control.h"
#include "event.h"

namespace platform {

// A graphical option button: a push button that stays down while selected. The buttons that
// share a container (a frame, or the window itself) form one group.
class OptionButton final : public Control {
  public:
    Kind GetKind() const override { return Kind::OptionButton; }
    void Accept(ControlVisitor& visitor) override { visitor.Visit(*this); }

    OptionButton(Form& owner, std::string name, Place place, std::string caption,
                 Frame* container = nullptr);

    const std::string& Caption() const { return caption_; }
    bool Value() const { return value_; }
    // Selecting deselects the rest of the group and raises Click (also when already selected);
    // deselecting raises nothing, so a group may have none selected.
    void SetValue(bool selected);
    void UserClick() override;
    // The user clicked it with the mouse, not by a key on it: Click, then MouseClick.
    void UserMouseClick() {
        UserClick();
        Raise(MouseClick);
    }
    // A group is one Tab stop, as on the desktop: its selected button, or its first where
    // none is selected.
    bool IsTabStop() const override;

    Event Click;
    Event MouseClick;

  private:
    void SaveOwn(ControlState& state) const override { state.value = value_; }
    void RestoreOwn(const ControlState& state) override { value_ = state.value; }
    std::vector<OptionButton*> Group() const;  // in the order of description, itself included

    std::string caption_;
    bool value_ = false;
};

}  // namespace platform
