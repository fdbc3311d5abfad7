// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace calc {

// The calculator's only numbers outside the controls.
struct ModVariablesCalc {
    double dblMemory = 0.0;
    // The first answer and the third value, carried across the steps of "upload to eq1".
    double dblUploadAnswer = 0.0;
    double dblUploadThird = 0.0;
};

}  // namespace calc
