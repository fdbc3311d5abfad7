// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

namespace platform {

// A handler attached to one control and one event; empty means "no handler".
using Event = std::function<void()>;

inline void Raise(const Event& event) {
    if (event) event();
}

}  // namespace platform
