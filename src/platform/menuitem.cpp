// SPDX-License-Identifier: GPL-3.0-or-later
#include "menuitem.h"

#include <utility>

namespace platform {

// Both strings are moved in, so the caller's arguments are left in a moved-from state.
MenuItem::MenuItem(std::string name, std::string caption)
    : name_(std::move(name)), caption_(std::move(caption)) {}

// Returns a reference to the new child owned by items_; it stays valid as the vector grows,
// because only the unique_ptr moves.
MenuItem& MenuItem::Add(std::string name, std::string caption) {
    items_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption)));
    return *items_.back();
}

}  // namespace platform
