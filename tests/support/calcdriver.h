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
//   reads:   "lblOutput" caption or text, "cmdMemPlus1.Visible" "1"/"0", "lblOutput.Width",
//            "cmdMemPlus1.Left", ".Top", "optAdd.Value", "mnuSimple.Checked",
//            "Width", "Height", "dblMemory" (as NumberText), "Ended", "frmCalc_Help.Loaded"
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
};

}  // namespace testing_support
