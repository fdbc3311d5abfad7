// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "form.h"

namespace testing_support {

// A control or menu item of the form by its name; null where it has none.
inline platform::Control* FindControl(const platform::Form& form, const std::string& name) {
    for (const auto& control : form.Controls()) {
        if (control->Name() == name) return control.get();
    }
    return nullptr;
}

inline platform::MenuItem* FindMenuItem(const platform::Form& form, const std::string& name) {
    for (const auto& menu : form.Menus()) {
        if (menu->Name() == name) return menu.get();
        for (const auto& item : menu->Items()) {
            if (item->Name() == name) return item.get();
        }
    }
    return nullptr;
}

inline std::string Flag(bool value) { return value ? "1" : "0"; }

}  // namespace testing_support
