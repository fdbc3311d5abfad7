// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frmcalc.h"
#include "frmcalcabout.h"
#include "frmcalchelp.h"

namespace testing_support {

// A started calculator, driven by short action texts and read back by property names, so
// that a scenario is a table of what the user does and what the window must show after:
//
//   actions: "txtInput2=7"  type (replace the box's text)   "click optMultiply"  click a control
//            "pick mnuSimple" choose a menu item            "size 8000 4665"     user resize
//            "maximize", "minimize", "restore"              window state by the user
//            "enter txtInput2", "leave txtInput2"           the user moves into or out of a box
//                                                            (by a click after its text)
//            "tab txtInput2"                                into a box by Tab: all selected
//            "caret 0"                                      the caret in the focused box
//            "keys 6*7+1\r"                                  keys typed into the focused box
//                                                            (First Value if none), "\b" Backspace,
//                                                            "\x7f" Delete, "\x1b" Escape
//            "hold \b 3"                                    a key pressed, then held for 3 repeats
//            "arrow"                                        a key that moves the caret
//   reads:   "lblOutput" caption or text, "cmdMemPlus1.Visible" "1"/"0", "lblOutput.Width",
//            "cmdMemPlus1.Left", ".Top", "optAdd.Value", "mnuSimple.Checked",
//            "Width", "Height", "dblMemory" (as NumberText), "Ended", "frmCalc_Help.Loaded",
//            "lblOutput.Stale" why an answer kept its text ("" while current),
//            "txtInput1.ReadAs" what a box reads as where it reads its start only,
//            "lblOutput.Note" what an answer rests on that is not all it seems,
//            "Focus" the box being typed in, "txtInput2.Selected" its selected text,
//            "txtInput2.Caret" where its selection ends, "Beeps",
//            "Heard" the names of what the last action announced ("lblOutput,optAdd")
class CalcDriver {
  public:
    // show: start the calculator at once; a test with a renderer starts it after attaching.
    explicit CalcDriver(bool show = true);

    void Do(const std::string& action);
    std::string Read(const std::string& key) const;

    platform::Application app;
    info::FrmCalcHelp help{app};
    info::FrmCalcAbout about{app};
    calc::FrmCalc frmCalc{app, help, about};

  private:
    void Run(const std::string& action);
    // A key into a box as a line edit takes it: the box's handler first, then the edit.
    void TypeKey(platform::TextBox& box, const std::string& key, bool repeat);
    void MoveFocusAsAsked();

    std::string heard_;
};

}  // namespace testing_support
