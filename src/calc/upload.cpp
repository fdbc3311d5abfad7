// SPDX-License-Identifier: GPL-3.0-or-later
// "upload to eq1", and equation two going up into equation one where it goes out of sight.
#include <string>
#include <utility>

#include "frmcalc.h"
#include "numerictext.h"
#include "valuefacts.h"

namespace calc {

void FrmCalc::AttachUpload() {
    cmdUpload.Click = [this] { Upload(cmdUpload); };
}

bool FrmCalc::EquationTwoInSight() const {
    if (mnuSimple.Checked() || !txtInput3.InReach()) return false;
    for (const OptionButton* op : {&optAdd2, &optSubtract2, &optMultiply2, &optDivide2}) {
        if (!op->InReach()) return false;
    }
    return true;
}

// "upload to eq1": false where it refused, having said why beside `refusedBeside`.
bool FrmCalc::Upload(const Control& refusedBeside) {
    HideRecallButtons();
    // An answer kept from before is no operand: the first answer that would be carried over,
    // or equation two's that would be taken for it. Nothing changes.
    for (const Label* answer : {&lblOutput, &lblOutput2}) {
        if (const ValueFacts facts = FactsOf(*answer); !facts.Usable()) {
            Refuse(refusedBeside, facts.kept);
            return false;
        }
    }
    RaiseEquationTwo();
    return true;
}

// What equation two holds out of sight is part of the sum, not to be built on unseen: it goes
// up into equation one, where the sum goes on ("1+2+3", Simple or a window too short for
// equation two, "+4" is 10). An answer kept from before goes nowhere: equation one shows it.
void FrmCalc::RaiseHiddenEquationTwo() {
    if (EquationTwoInSight() || secondGroup.Selected() == nullptr) return;
    if (FactsOf(lblOutput).Usable()) RaiseEquationTwo();
}

// Equation two becomes equation one: its first answer, operator and third value go up, with
// their marks, and equation two starts anew.
void FrmCalc::RaiseEquationTwo() {
    // A third value still to be given goes up as one.
    auto& toBeGiven = modVariablesCalc.toBeGiven;
    const bool thirdToBeGiven = toBeGiven.erase(&txtInput3) > 0;
    toBeGiven.erase(&txtInput2);
    if (thirdToBeGiven) toBeGiven.insert(&txtInput2);
    const ValueFacts answer = FactsOf(lblOutput);
    const ValueFacts third = FactsOf(txtInput3);
    const std::string typed = txtInput3.Text();
    modVariablesCalc.dblUploadAnswer = answer.number;
    modVariablesCalc.dblUploadThird = third.number;
    txtInput3.SetText("0");
    txtInput3.SetFootnote("");
    lblOutput2.SetCaption("0");
    const std::pair<OptionButton*, OptionButton*> carried[] = {{&optAdd2, &optAdd},
                                                               {&optSubtract2, &optSubtract},
                                                               {&optMultiply2, &optMultiply},
                                                               {&optDivide2, &optDivide}};
    for (const auto& [second, first] : carried) {
        if (second->Value()) {
            second->SetValue(false);
            first->SetValue(true);
            break;
        }
    }
    CarryInto(txtInput1, NumberText(modVariablesCalc.dblUploadAnswer), answer);
    // A third value out of range has no display form: carry it over as typed.
    const Number& b = modVariablesCalc.dblUploadThird;
    CarryInto(txtInput2, b.InRange() ? NumberText(b) : typed, third);
}

}  // namespace calc
