// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "event.h"

namespace platform {

// A menu of the menu bar, or an item in one. Its check changes only by assignment.
class MenuItem {
  public:
    MenuItem(std::string name, std::string caption);

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    bool Checked() const { return checked_; }
    void SetChecked(bool checked) { checked_ = checked; }

    MenuItem& Add(std::string name, std::string caption);
    const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }

    void UserClick() { Raise(Click); }

    Event Click;
    bool checkable = false;  // drawn with room for a check
    std::string shortcut;    // a key that picks the item from anywhere in the window, as "F1"

  private:
    std::string name_;
    std::string caption_;
    bool checked_ = false;
    std::vector<std::unique_ptr<MenuItem>> items_;
};

}  // namespace platform
