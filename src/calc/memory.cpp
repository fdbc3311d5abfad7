// SPDX-License-Identifier: GPL-3.0-or-later
// The memory register: M+ and M- of both answers, its display and "Clr", and MR.
#include <cmath>

#include "frmcalc.h"
#include "numerictext.h"

namespace calc {

void FrmCalc::ShowMemory() {
    lblMemShow.SetCaption(NumberText(modVariablesCalc.dblMemory));
    SetMemoryDisplayVisible(modVariablesCalc.dblMemory != 0);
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
        double sign;
    };
    const MemoryCommand commands[] = {{cmdMemPlus1, lblOutput, +1},
                                      {cmdMemMinus1, lblOutput, -1},
                                      {cmdMemPlus2, lblOutput2, +1},
                                      {cmdMemMinus2, lblOutput2, -1}};
    for (const MemoryCommand& command : commands) {
        command.button.Click = [this, &answer = command.answer, sign = command.sign] {
            HideRecallButtons();
            // An answer kept from before is not the sum's: memory takes nothing, and says why.
            if (!answer.StaleReason().empty()) {
                App().Beep();
                Announce(answer);
                return;
            }
            const double memory =
                modVariablesCalc.dblMemory + sign * StrictOrLenientValue(answer.Caption());
            // A memory beyond a double could not be shown; it keeps its value instead.
            if (std::isfinite(memory)) modVariablesCalc.dblMemory = memory;
            ShowMemory();
        };
    }

    cmdMemClr.Click = [this] {
        HideRecallButtons();
        modVariablesCalc.dblMemory = 0;
        lblMemShow.SetCaption(NumberText(0));
        SetMemoryDisplayVisible(false);
    };

    // Clicking into an input box offers only that box's MR button, and only with a memory.
    TextBox* const boxes[] = {&txtInput1, &txtInput2, &txtInput3};
    CommandButton* const recalls[] = {&cmdMemRcl1, &cmdMemRcl2, &cmdMemRcl3};
    for (int clicked = 0; clicked < 3; ++clicked) {
        boxes[clicked]->Click = [this, clicked, recalls] {
            for (int i = 0; i < 3; ++i) {
                recalls[i]->SetVisible(i == clicked && modVariablesCalc.dblMemory != 0);
            }
        };
        recalls[clicked]->Click = [this, box = boxes[clicked]] {
            box->SetText(NumberText(modVariablesCalc.dblMemory));
        };
        // From the keyboard: MR of the box, where a click would offer it (memory not zero).
        boxes[clicked]->keyCommands.push_back({"Ctrl+R", [this, recall = recalls[clicked]] {
                                                   if (modVariablesCalc.dblMemory != 0) {
                                                       recall->UserClick();
                                                   }
                                               }});
    }

    lblMemShow.Change = [this] { WidenForLargeValues(); };
}

}  // namespace calc
