// SPDX-License-Identifier: GPL-3.0-or-later
// Simple and Advanced modes: the window's height and where equation one's memory buttons sit.
#include "frmcalc.h"
#include "numerictext.h"
#include "valuefacts.h"

namespace calc {
namespace {

struct ModeLayout {
    int memoryButtonsTop;  // cmdMemPlus1, cmdMemMinus1
    int recallButtonsTop;  // cmdMemRcl1, cmdMemRcl2
};
constexpr ModeLayout kSimple{4200, 4200};  // below the window: out of sight
constexpr ModeLayout kAdvanced{1200, 1290};

}  // namespace

void FrmCalc::AttachModes() {
    auto placeButtons = [this](const ModeLayout& layout) {
        cmdMemPlus1.SetTop(layout.memoryButtonsTop);
        cmdMemMinus1.SetTop(layout.memoryButtonsTop);
        cmdMemRcl1.SetTop(layout.recallButtonsTop);
        cmdMemRcl2.SetTop(layout.recallButtonsTop);
    };

    // The memory keeps its value; only its display reads "0" while it is out of sight. The sum
    // keeps what was typed: equation two, out of sight, goes up into equation one at once.
    mnuSimple.Click = [this, placeButtons] {
        lblMemShow.SetCaption("0");
        lblMemShow.SetDotted("");
        placeButtons(kSimple);
        WidenForLargeValues(Widener::ModeChosen);
        HideRecallButtons();
        SetHeight(kSimpleHeight);
        mnuAdvanced.SetChecked(false);
        mnuSimple.SetChecked(true);
        RaiseHiddenEquationTwo();
        SayMode();
    };

    mnuAdvanced.Click = [this, placeButtons] {
        lblMemShow.SetCaption(NumberText(modVariablesCalc.dblMemory));
        lblMemShow.SetDotted(modVariablesCalc.memoryNote);
        placeButtons(kAdvanced);
        WidenForLargeValues(Widener::ModeChosen);
        HideRecallButtons();
        // Maximized or minimized too: the window keeps the height for its restore, and the
        // checks say the mode that every other step has just put in place.
        SetHeight(kAdvancedHeight);
        mnuAdvanced.SetChecked(true);
        mnuSimple.SetChecked(false);
        SayMode();
    };
}

}  // namespace calc
