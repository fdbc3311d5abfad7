// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace platform {

// Text the user put into a text box at once, other than by a key the box heard (a paste, a
// drop, a cut, an undo, an input method, assistive technology), before it goes in: what the
// box is to hold, and the footnote it comes with (the words a copy of the program's own
// carried, or what was pasted where it reads two ways). A Put handler that takes it keeps it
// out of the box.
struct PutText {
    std::string text;
    std::string footnote;
    bool taken = false;
};

}  // namespace platform
