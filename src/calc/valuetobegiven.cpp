// SPDX-License-Identifier: GPL-3.0-or-later
#include "valuetobegiven.h"

#include "frmcalc.h"
#include "keymeaning.h"
#include "valuefacts.h"

namespace calc {
namespace {

// Both equations again: the second goes on from the first's answer.
void Recompute(FrmCalc& form) {
    form.RecomputeEquationOne();
    form.RecomputeEquationTwo();
}

}  // namespace

// Reaching a box ends any typing run; a box reached by key that still shows exactly "0" waits for
// a number, and both answers are recomputed so they show that wait.
void MovedOnTo(FrmCalc& form, const platform::TextBox& box, bool byKey) {
    form.modVariablesCalc.typedIn = nullptr;
    form.modVariablesCalc.movedOnTo = &box;
    if (!byKey || box.Text() != "0") return;
    form.modVariablesCalc.toBeGiven.insert(&box);
    Recompute(form);
}

void TypedIn(FrmCalc& form, const platform::TextBox& box, std::string_view key) {
    if (!key.empty()) form.modVariablesCalc.typedIn = &box;
    if (IsDigitOrPoint(key)) GiveValue(form, box);
}

// Erase returns how many it removed, so both equations are recomputed only where this box was
// waiting, not at every digit.
void GiveValue(FrmCalc& form, const platform::TextBox& box) {
    if (form.modVariablesCalc.toBeGiven.erase(&box) > 0) Recompute(form);
}

void SettleValueGiven(FrmCalc& form, const platform::TextBox& box) {
    const std::string& text = box.Text();
    // "0", "-" and an empty text still wait for a number; any other text, such as "5", ends the
    // wait.
    if (text != "0" && text != "-" && !text.empty()) form.modVariablesCalc.toBeGiven.erase(&box);
}

std::string ValueToBeGiven(const FrmCalc& form, const platform::TextBox& operand) {
    if (!form.modVariablesCalc.toBeGiven.contains(&operand)) return {};
    // Third Value's wait is told as the third value's; any other box as the second's.
    return &operand == &form.txtInput3 ? kTypeThirdValue : kTypeSecondValue;
}

}  // namespace calc
