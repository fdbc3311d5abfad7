// SPDX-License-Identifier: GPL-3.0-or-later
// The memory register: M+ and M- of both answers, its display and "Clr", and MR.
#include <array>

#include "frmcalc.h"
#include "numerictext.h"
#include "valuefacts.h"

namespace calc {
namespace {

// Each value box and the MR button that recalls the memory into it.
struct Recall {
    TextBox& box;
    CommandButton& button;
};

std::array<Recall, 3> Recalls(FrmCalc& form) {
    return {{{form.txtInput1, form.cmdMemRcl1},
             {form.txtInput2, form.cmdMemRcl2},
             {form.txtInput3, form.cmdMemRcl3}}};
}

}  // namespace

void FrmCalc::ShowMemory() {
    lblMemShow.SetCaption(NumberText(modVariablesCalc.dblMemory));
    lblMemShow.SetDotted(modVariablesCalc.memoryNote);
    SetMemoryDisplayVisible(modVariablesCalc.dblMemory != 0);
}

void FrmCalc::ClearMemory() {
    modVariablesCalc.dblMemory = 0;
    modVariablesCalc.memoryNote.clear();
    ShowMemory();
}

// Clicking into a value box offers only that box's MR button, and only with a memory.
void FrmCalc::OfferRecall(const TextBox& clicked) {
    for (const Recall& recall : Recalls(*this)) {
        recall.button.SetVisible(&recall.box == &clicked && modVariablesCalc.dblMemory != 0);
    }
}

void FrmCalc::SetMemoryDisplayVisible(bool visible) {
    lblMemShowDesc.SetVisible(visible);
    lblMemShow.SetVisible(visible);
    cmdMemClr.SetVisible(visible);
}

void FrmCalc::AttachMemory() {
    struct MemoryCommand {
        CommandButton& button;
        Label& answer;
        int sign;
    };
    const MemoryCommand commands[] = {{cmdMemPlus1, lblOutput, +1},
                                      {cmdMemMinus1, lblOutput, -1},
                                      {cmdMemPlus2, lblOutput2, +1},
                                      {cmdMemMinus2, lblOutput2, -1}};
    for (const MemoryCommand& command : commands) {
        command.button.Click = [this, &answer = command.answer, sign = command.sign] {
            HideRecallButtons();
            // An answer kept from before is not the sum's: memory takes nothing, and says why.
            const ValueFacts taken = FactsOf(answer);
            if (!taken.Usable()) {
                Refuse(answer, taken.kept);
                return;
            }
            const Number memory = modVariablesCalc.dblMemory + sign * taken.number;
            // A memory out of range could not be shown; it keeps its value instead.
            if (!memory.InRange()) return ShowMemory();
            // It holds what it shows, as an answer does.
            modVariablesCalc.dblMemory = ShownValue(memory);
            // What an answer read in part adds stays in the memory's sum until it is emptied.
            if (taken.RestsOnPart()) modVariablesCalc.memoryNote = taken.CarriedNote();
            if (memory == 0) modVariablesCalc.memoryNote.clear();
            ShowMemory();
        };
    }

    cmdMemClr.Click = [this] {
        HideRecallButtons();
        ClearMemory();
    };

    for (const Recall& recall : Recalls(*this)) {
        recall.button.Click = [this, &recalledInto = recall.box] {
            TextBox& box = BoxForNumberPutIn(recalledInto);
            const Number memory = modVariablesCalc.dblMemory;
            CarryInto(box, NumberText(memory), MemoryFacts(memory, modVariablesCalc.memoryNote));
            box.SelectAll();  // the next digit begins a new number, not "421" after 42
            // An operator key moved on to the box for a number, and this is it: "-" now
            // subtracts from it ("6*", MR, "-1" is 6 * MR - 1), as after a paste.
            if (modVariablesCalc.movedOnTo == &box) modVariablesCalc.movedOnTo = nullptr;
            Announce(box);  // what was recalled, not the answer it makes
        };
    }

    lblMemShow.Change = [this] { WidenForLargeValues(Widener::MemoryDisplayChanged); };
}

}  // namespace calc
