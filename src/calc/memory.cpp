// SPDX-License-Identifier: GPL-3.0-or-later
// The memory register: M+ and M- of both answers, its display and "Clr", and MR.
#include <array>
#include <cmath>

#include "frmcalc.h"
#include "numerictext.h"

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
    SetMemoryDisplayVisible(modVariablesCalc.dblMemory != 0);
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

    for (const Recall& recall : Recalls(*this)) {
        recall.button.Click = [this, &box = recall.box] {
            box.SetText(NumberText(modVariablesCalc.dblMemory));
        };
        // From the keyboard: MR of the box, where a click would offer it (memory not zero).
        recall.box.keyCommands.push_back({"Ctrl+R", [this, &button = recall.button] {
                                              if (modVariablesCalc.dblMemory != 0) {
                                                  button.UserClick();
                                              }
                                          }});
    }

    lblMemShow.Change = [this] { WidenForLargeValues(Widener::MemoryDisplayChanged); };
}

}  // namespace calc
