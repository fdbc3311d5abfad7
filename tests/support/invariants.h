// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "frmcalc.h"

namespace testing_support {

// The promises the calculator keeps after every user action: the answers are numbers and a
// kept answer's mark goes where its number goes, the buttons that depend on a value show
// exactly while it is non-zero, an input box that reads as zero holds "0", and the mode's
// layout holds. (What the answers are is the left-to-right oracle's to say.) Gives the first
// broken promise, or an empty text.
std::string BrokenInvariant(const calc::FrmCalc& form);

}  // namespace testing_support
