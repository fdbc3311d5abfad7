// SPDX-License-Identifier: GPL-3.0-or-later
// The equation store: three rows of written-out equations, newest on top.
#include "frmcalc.h"
#include "numerictext.h"
#include "translatable.h"
#include "valuefacts.h"

namespace calc {
namespace {

constexpr int kRows = 3;
constexpr int kColumns = 5;

// An operand as the store writes it: the number written anew, or as typed when it is out of
// range and so has no display form.
std::string StoredOperand(const std::string& typed) {
    const Number value = LenientValue(typed);
    return value.InRange() ? NumberText(value) : typed;
}

}  // namespace

void FrmCalc::ShiftEquationStore() {
    for (int row = kRows - 1; row > 0; --row) {
        for (int column = 0; column < kColumns; ++column) {
            const Label& above = *lblMem[row - 1][column];
            lblMem[row][column]->SetCaption(above.Caption());
            lblMem[row][column]->SetStruck(above.Struck());
            lblMem[row][column]->SetDotted(above.Dotted());
        }
    }
}

void FrmCalc::ClearEquationStore() {
    cmdEqnClr.SetVisible(false);
    for (auto& row : lblMem) {
        for (Label* cell : row) {
            cell->SetCaption(" ");
            cell->SetDotted("");
        }
    }
    lblDescMem.SetCaption(" ");
}

void FrmCalc::AttachStore() {
    // Steps shared by both "Sto" buttons, up to recomputing the equation and writing its
    // operator into the new top row.
    auto startRow = [this](const OperatorGroup& group, void (FrmCalc::*recompute)()) {
        cmdEqnClr.SetVisible(true);
        HideRecallButtons();
        // Stored, the number being typed is done: the next digit begins a new one.
        for (TextBox* box : {&txtInput1, &txtInput2, &txtInput3}) {
            if (box->HasFocus()) box->SelectAll();
        }
        ShiftEquationStore();
        Label& operatorCell = *lblMem[0][1];
        operatorCell.SetCaption(" ");
        if (const OptionButton* op = group.Selected()) {
            (this->*recompute)();
            operatorCell.SetCaption(op->Caption());
        }
    };
    auto finishRow = [this](std::string first, std::string second, const Label& answer) {
        lblMem[0][0]->SetCaption(std::move(first));
        lblMem[0][2]->SetCaption(std::move(second));
        lblMem[0][3]->SetCaption("=");
        // An answer that is not the equation's own, or that rests on a value read in part,
        // is stored marked as such.
        const ValueFacts facts = FactsOf(answer);
        lblMem[0][4]->SetCaption(answer.Caption());
        lblMem[0][4]->SetStruck(facts.kept);
        lblMem[0][4]->SetDotted(facts.CarriedNote());
        //: Heading of the store, the last three equations written out at the bottom left
        //: (the history); shown from the first "Sto" on
        lblDescMem.SetCaption(QT_TRANSLATE_NOOP("frmCalc", "Saved equations:"));
        Announce(*lblMem[0][4]);  // the same row again is heard too
    };

    cmdEnter.Click = [this, startRow, finishRow] {
        startRow(firstGroup, &FrmCalc::RecomputeEquationOne);
        finishRow(StoredOperand(txtInput1.Text()), StoredOperand(txtInput2.Text()), lblOutput);
    };
    cmdEnter2.Click = [this, startRow, finishRow] {
        startRow(secondGroup, &FrmCalc::RecomputeEquationTwo);
        finishRow(lblOutput.Caption(), txtInput3.Text(), lblOutput2);
    };

    cmdEqnClr.Click = [this] { ClearEquationStore(); };
}

}  // namespace calc
