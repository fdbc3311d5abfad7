// SPDX-License-Identifier: GPL-3.0-or-later
// The sum's start state, as at start-up: Escape returns to it, a number typed after "=" begins
// in it, and Reset clears the memory and the store besides.
#include "frmcalc.h"

namespace calc {

// The sum as at start-up: no operator, every value and answer a plain "0", no mark on any;
// the memory and the store stay.
void FrmCalc::ClearSumState() {
    modVariablesCalc.toBeGiven.clear();
    for (OptionButton* op : {&optAdd, &optSubtract, &optMultiply, &optDivide, &optAdd2,
                             &optSubtract2, &optMultiply2, &optDivide2}) {
        op->SetValue(false);
    }
    for (TextBox* box : {&txtInput1, &txtInput2, &txtInput3}) {
        box->SetText("0");
        box->SetFootnote("");
    }
    for (Label* answer : {&lblOutput, &lblOutput2}) answer->SetCaption("0");
    UpdateReadings();
}

// Escape: the sum as at start-up, focus in First Value ready to be typed over, and the answer
// heard.
void FrmCalc::ClearSum() {
    ClearSumState();
    BeginInFirstValue();
    Announce(lblOutput);
}

// Where a sum begins, as at start-up: focus in First Value with its text selected to be typed
// over, and no box typed in, moved on to or ended.
void FrmCalc::BeginInFirstValue() {
    SetFocus(txtInput1);
    txtInput1.SelectAll();
    modVariablesCalc.typedIn = nullptr;
    modVariablesCalc.movedOnTo = nullptr;
    modVariablesCalc.sumEndedIn = nullptr;
}

// After "=" ended the sum in `box`, a number put there by a command or a paste begins a new
// sum, as one typed does ("6*7", Enter, MR, "*2" is 42 * 2): the box it goes into.
TextBox& FrmCalc::BoxForNumberPutIn(TextBox& box) {
    if (modVariablesCalc.sumEndedIn != &box) return box;
    ClearSumState();
    BeginInFirstValue();
    return txtInput1;
}

}  // namespace calc
