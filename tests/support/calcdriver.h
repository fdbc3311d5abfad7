// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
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
//   actions: "txtInput2=7"  the box's text replaced at once (a paste over all of it, or
//                            assistive technology), focus left where it is
//            "paste 5"        a text pasted into the focused box, over its selection
//            "click optMultiply" click a control with the mouse; a box takes focus with the
//                            caret after its text, nothing else takes focus (an operator
//                            moves it on to the next box)   "pick mnuSimple" choose a menu item
//            "size 8000 4665" user resize   "maximize", "minimize", "restore" window state
//            "enter txtInput2" into a box by a click after its text (as "click")
//            "leave txtInput2" focus leaves the box for nothing that takes keys
//            "tab txtInput2"  into a box by Tab: all selected, as a line edit selects it
//            "caret 0"        the caret in the focused box
//            "keys 6*7+1\r"   keys typed into the focused box, "\b" Backspace, "\x7f" Delete,
//                            "\x1b" Escape; with focus on a button (Tab) or nowhere, Enter
//                            presses the button and keys of the sum go to the box last left
//            "press Ctrl+P"   a command key of the window pressed where focus is
//            "hold \b 3"      a key pressed, then held for 3 repeats ("hold Ctrl+P 3" too)
//            "repeat \b"      one more repeat of a key held down
//            "arrow"          the Right arrow key: the caret one place on, or to the
//                            selection's end
//            "press Ctrl+Z"   a key command: the focused control's, else the window's
//   reads:   "lblOutput" caption or text, "cmdMemPlus1.Visible" "1"/"0", "lblOutput.Width",
//            "cmdMemPlus1.Left", ".Top", "optAdd.Value", "mnuSimple.Checked",
//            "Width", "Height", "dblMemory" (as NumberText), "Ended", "frmCalc_Help.Loaded",
//            "lblOutput.Stale" why an answer kept its text ("" while current),
//            "txtInput1.ReadAs" what a box reads as where it reads its start only,
//            "txtInput1.Mark" why a box's number is not all it seems ("" where nothing is),
//            "Refusal" why the last action was refused and beside what ("txtInput3: Choose
//            an operator for equation two first"; "" once over), or other words said beside
//            a control ("txtInput1: Undone: Reset"),
//            "lblOutput.Note" what an answer rests on that is not all it seems,
//            "Focus" the control with focus, "txtInput2.Selected" the text its line edit
//            shows selected while focused, "txtInput2.Caret" where that selection ends, "Beeps",
//            "Heard" what the last action has a screen reader told: the names of the controls
//            announced and the words said ("lblOutput,optAdd", "Still refused")
//
// It stands in for the renderer: each box is edited as a line edit edits it, handlers'
// rewrites are shown as the renderer shows them, and focus moves as on the widgets. An
// action on a control that a person cannot reach (hidden, in a hidden frame, out of the
// window's client area, in a window that is not open or is minimized) throws
// std::invalid_argument. With a renderer attached, the renderer reports the client area.
class CalcDriver {
  public:
    // show: start the calculator at once; a test with a renderer starts it after attaching.
    explicit CalcDriver(bool show = true);

    // What the window takes of its outer size from the client area, in pixels, where no
    // renderer is attached: a common window manager's frame (borders; title bar) and the
    // menu bar.
    static constexpr int kOuterWidthLoss = 2;
    static constexpr int kOuterHeightLoss = 25 + 18;

    void Do(const std::string& action);
    std::string Read(const std::string& key) const;

    platform::Application app;
    info::FrmCalcHelp help{app};
    info::FrmCalcAbout about{app};
    calc::FrmCalc frmCalc{app, help, about};

  private:
    // What a box's line edit shows: its text and its selection; the caret is at the
    // selection's end (a caret alone: length 0).
    struct Edit {
        std::string text;
        std::size_t start = 0;
        std::size_t length = 0;
        int selectionRequests = 0;
        struct {
            std::string text;
            std::size_t start = 0;
            std::size_t length = 0;
        } kept;  // as focus last left it
    };
    // Resume: a key typed elsewhere brings focus back, to the selection the box was left with.
    enum class FocusReason { Mouse, Tab, Program, Fallback, Resume };

    void Run(const std::string& action);
    // A key into a box as its line edit takes it: the box's handler first, then the edit.
    void TypeKey(platform::TextBox& box, const std::string& key, bool repeat);
    void TypeAnywhere(const std::string& action, const std::string& key, bool repeat);
    // A command key, reported as the renderer reports it: with the focus, wherever that is.
    void PressCommandKey(const std::string& action, const std::string& keys, bool repeat);
    void TypeAnywhereNow(const std::string& action, const std::string& key, bool repeat);
    // Text put in at once, as the renderer reports it: over all of a box, or a paste.
    void PutWhole(const std::string& action, std::size_t equals);
    void Paste(const std::string& action, const std::string& pasted);
    void Click(platform::Control& control);
    void FocusTo(platform::Control* control, FocusReason reason);
    // What the renderer does after each event: the edits show the boxes, reach follows the
    // window's size, focus leaves what left reach and goes where the program asked.
    void Sync();
    void SyncEdit(const platform::TextBox& box);
    void ReportSelection();
    void ReportClientArea();
    void KeepFocus();
    platform::TextBox& FocusedBoxFor(const std::string& action);
    // Throws where a person cannot reach the control.
    void CheckReachable(const platform::Control& control, const std::string& action) const;
    bool Standalone() const { return app.Host() == nullptr; }

    std::map<const platform::TextBox*, Edit> edits_;
    platform::Control* focused_ = nullptr;
    std::string heard_;
};

}  // namespace testing_support
