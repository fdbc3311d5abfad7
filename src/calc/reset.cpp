// SPDX-License-Identifier: GPL-3.0-or-later
// Reset: back to the start-up state, in the current mode.
#include "frmcalc.h"

namespace calc {

void FrmCalc::AttachReset() {
    cmdReset.Click = [this] {
        HideRecallButtons();
        modVariablesCalc.dblMemory = 0;
        modVariablesCalc.memoryNote.clear();
        SetMemoryDisplayVisible(false);
        lblMemShow.SetCaption("0");
        lblMemShow.SetNote("");

        for (OptionButton* op : {&optAdd, &optAdd2, &optDivide, &optDivide2, &optMultiply,
                                 &optMultiply2, &optSubtract, &optSubtract2}) {
            op->SetValue(false);
        }
        txtInput1.SetText("0");
        txtInput2.SetText("0");
        lblOutput.SetCaption("0");
        txtInput3.SetText("0");
        for (TextBox* box : {&txtInput1, &txtInput2, &txtInput3}) box->SetMark("");
        lblOutput2.SetCaption("0");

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
