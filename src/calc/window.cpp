// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, the layout that follows the window's width, the window's own commands, and the
// wiring of events that more than one feature hears.
#include <utility>

#include "frmcalc.h"

namespace calc {

void FrmCalc::HideRecallButtons() {
    for (CommandButton* recall : {&cmdMemRcl1, &cmdMemRcl2, &cmdMemRcl3}) recall->SetVisible(false);
}

void FrmCalc::LayOutRightHandSide(int width) {
    for (const RightHandPlace& place : RightHandLayout()) {
        if (place.byWidth) {
            place.control.SetWidth(width - place.gap);
        } else {
            place.control.SetLeft(width - place.gap);
        }
    }
}

void FrmCalc::AttachWindow(platform::Form& help, platform::Form& about) {
    AttachCommandKeys();  // the keys that press the window's buttons from anywhere in it
    AttachNews();
    AttachPaste();  // what is put into a value box at once
    Load = [this] {
        SetHeight(kAdvancedHeight);
        SetWidth(kStartWidth);
        SetMemoryDisplayVisible(modVariablesCalc.dblMemory != 0);
        modVariablesCalc.dblMemory = 0;
        for (CommandButton* button : {&cmdUpload, &cmdMemPlus1, &cmdMemMinus1, &cmdMemPlus2,
                                      &cmdMemMinus2, &cmdMemRcl1, &cmdMemRcl2, &cmdMemRcl3}) {
            button->SetVisible(false);
        }
    };

    // The answers and the memory display keep their right edges at a fixed distance from the
    // window's right edge; below the start-up width nothing moves.
    Resize = [this] {
        if (Width() >= kStartWidth) LayOutRightHandSide(Width());
    };

    cmdResize.Click = [this] { SetWidth(kStartWidth); };
    cmdExit.Click = [this] { Unload(); };

    mnuHow.Click = [this, &help] {
        HideRecallButtons();
        help.Show(this);
    };
    mnuAbout.Click = [this, &about] {
        HideRecallButtons();
        about.Show(this);
    };
}

void FrmCalc::AttachSharedEvents() {
    AttachValueBoxEvents();
    AttachUndo();
}

// A value box's click and its losing focus are each heard by two features, in this order.
// A menu pick, heard by its own feature, also ends what key entry refused.
// Click: key entry goes back to editing a sum that "=" ended, and the memory offers that box's
// MR button. Focus leaving: key entry ends an ended sum and forgets what was typed there, and
// the equation chain settles the value left behind.
void FrmCalc::AttachValueBoxEvents() {
    for (TextBox* box : {&txtInput1, &txtInput2, &txtInput3}) {
        box->Click = [this, box] {
            ResumeSum();
            OfferRecall(*box);
        };
        box->LostFocus = [this, box] {
            LeaveValueBox(*box);
            SettleLeftValue(*box);
        };
    }
    // A menu pick is an answer to a refusal: its words end, whatever the item does.
    for (MenuItem* item : {&mnuSimple, &mnuAdvanced, &mnuHow, &mnuAbout}) {
        item->Click = [this, pick = std::move(item->Click)] {
            EndSaying();
            pick();
        };
    }
}

}  // namespace calc
