// SPDX-License-Identifier: GPL-3.0-or-later
// Simple and Advanced modes: the window's height and where equation one's memory buttons sit.
#include "frmcalc.h"
#include "numerictext.h"
#include "translatable.h"
#include "valuefacts.h"

namespace calc {

//: Said to a screen reader after a pick in the "Mode" menu, and the name of that step of undo
//: ("Undone: Simple mode"): the window now shows equation one alone
const char* const kSimpleMode = QT_TRANSLATE_NOOP("frmCalc", "Simple mode");
//: As "Simple mode": the window shows both equations, the memory and the store again
const char* const kAdvancedMode = QT_TRANSLATE_NOOP("frmCalc", "Advanced mode");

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
