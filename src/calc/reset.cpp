// SPDX-License-Identifier: GPL-3.0-or-later
// Reset: back to the start-up state, in the current mode.
#include "frmcalc.h"

namespace calc {

void FrmCalc::AttachReset() {
    cmdReset.Click = [this] {
        HideRecallButtons();
        ClearMemory();
        ClearSumState();
        ClearEquationStore();
        // The keys start anew too: the next digit begins First Value, wherever focus was.
        BeginInFirstValue();

        const int height = mnuSimple.Checked()     ? kSimpleHeight
                           : mnuAdvanced.Checked() ? kAdvancedHeight
                                                   : 0;
        if (height == 0) return;
        SetHeight(height);
        SetWidth(kStartWidth);
        LayOutRightHandSide(kStartWidth);
    };
}

}  // namespace calc
