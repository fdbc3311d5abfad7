// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator's main window.
//
// Flow of an event: the renderer turns what the user does into a control's event, e.g. typing
// "7" into Second Value becomes txtInput2.SetText("7"). The control raises its handler at once
// (txtInput2.Change), and every property a handler assigns raises the next handler before the
// assignment returns:
//
//   txtInput2.Change -> RecomputeEquationOne -> lblOutput.SetCaption("42")
//       -> lblOutput.Change -> WidenForLargeValues, UpdateAnswerButtons, RecomputeEquationTwo,
//          lblOutputb.SetCaption("42")
//   <- back in txtInput2.Change -> RecomputeEquationTwo
//
// When the outermost handler returns, the renderer copies the controls' state to the widgets.
// The handlers live in one source file per feature; this header declares them, the controls
// and the operations they share, and holds the small tables that more than one feature reads
// (the operator groups, the right-hand layout).

#include <array>
#include <string>
#include <utility>

#include "commandbutton.h"
#include "form.h"
#include "frame.h"
#include "image.h"
#include "label.h"
#include "modvariablescalc.h"
#include "news.h"
#include "optionbutton.h"
#include "textbox.h"
#include "undohistory.h"
#include "valuefacts.h"

namespace calc {

// The modes' names, as said after a pick in the "Mode" menu and as steps of undo.
extern const char* const kSimpleMode;
extern const char* const kAdvancedMode;

using platform::CommandButton;
using platform::Control;
using platform::Label;
using platform::MenuItem;
using platform::OptionButton;
using platform::TextBox;

// One operator group: the four buttons of an equation, in the order the handlers test them.
struct OperatorGroup {
    OptionButton& add;
    OptionButton& subtract;
    OptionButton& multiply;
    OptionButton& divide;

    // The selected button, whose caption is the operator's symbol; null when none is.
    OptionButton* Selected() const {
        for (OptionButton* button : {&add, &subtract, &multiply, &divide}) {
            if (button->Value()) return button;
        }
        return nullptr;
    }
};

class FrmCalc : public platform::Form {
  public:
    static constexpr int kStartWidth = 5760;
    static constexpr int kAdvancedHeight = 4665;
    static constexpr int kSimpleHeight = 2395;
    static constexpr int kWideWidth = 7460;

    // help and about are the windows that the "Help" menu opens.
    FrmCalc(platform::Application& app, platform::Form& help, platform::Form& about);

    ModVariablesCalc modVariablesCalc;

    // Header
    platform::Image& imgLogo;
    CommandButton& cmdReset;
    CommandButton& cmdExit;
    CommandButton& cmdResize;

    // Equation one
    Label& lblInput1;
    Label& lblFunction;
    Label& lblInput2;
    Label& lblAns;
    Label& lblEq1;
    TextBox& txtInput1;
    platform::Frame& frame1;
    OptionButton& optAdd;
    OptionButton& optSubtract;
    OptionButton& optMultiply;
    OptionButton& optDivide;
    TextBox& txtInput2;
    CommandButton& cmdEnter;
    Label& lblOutput;
    CommandButton& cmdMemPlus1;
    CommandButton& cmdMemMinus1;
    CommandButton& cmdMemRcl1;
    CommandButton& cmdMemRcl2;

    // Equation two
    Label& lblAnsb;
    Label& Label1;
    Label& lblInput3;
    Label& lblAns2;
    Label& lblEq2;
    Label& lblOutputb;
    OptionButton& optAdd2;
    OptionButton& optSubtract2;
    OptionButton& optMultiply2;
    OptionButton& optDivide2;
    TextBox& txtInput3;
    CommandButton& cmdEnter2;
    Label& lblOutput2;
    CommandButton& cmdMemPlus2;
    CommandButton& cmdMemMinus2;
    CommandButton& cmdMemRcl3;
    CommandButton& cmdUpload;

    // Equation store and memory display
    Label& lblDescMem;
    CommandButton& cmdEqnClr;
    Label* lblMem[3][5];  // rows a, b, c (newest first); columns 1 to 5
    Label& lblMemShowDesc;
    Label& lblMemShow;
    CommandButton& cmdMemClr;

    // Menus
    MenuItem& mnuMode;
    MenuItem& mnuSimple;
    MenuItem& mnuAdvanced;
    MenuItem& mnuHelp;
    MenuItem& mnuHow;
    MenuItem& mnuAbout;

    OperatorGroup firstGroup{optAdd, optSubtract, optMultiply, optDivide};
    OperatorGroup secondGroup{optAdd2, optSubtract2, optMultiply2, optDivide2};

    // A control that keeps its right-hand side at `gap` twips from the window's right edge,
    // from the start-up width up: an answer or the memory display by its width, an M+ or M-
    // button by its left.
    struct RightHandPlace {
        Control& control;
        bool byWidth;
        int gap;
    };
    static constexpr int kAnswerGap = 4665;
    static constexpr int kMemoryDisplayGap = 4545;
    static constexpr int kMemoryPlusGap = 960;
    static constexpr int kMemoryMinusGap = 600;
    std::array<RightHandPlace, 7> RightHandLayout() const {
        return {{{lblOutput, true, kAnswerGap},
                 {lblOutput2, true, kAnswerGap},
                 {lblMemShow, true, kMemoryDisplayGap},
                 {cmdMemPlus1, false, kMemoryPlusGap},
                 {cmdMemMinus1, false, kMemoryMinusGap},
                 {cmdMemPlus2, false, kMemoryPlusGap},
                 {cmdMemMinus2, false, kMemoryMinusGap}}};
    }
    void LayOutRightHandSide(int width);

    // Operations shared by several handlers.
    void HideRecallButtons();
    // The handlers that apply the widen rule; which of them spare a window that the user made
    // wider is said once, beside the rule.
    enum class Widener { AnswerChanged, MemoryDisplayChanged, ModeChosen };
    void WidenForLargeValues(Widener by);
    void UpdateReadings();
    // Whether equation two shows whole: not in Simple mode, nor in a window too short for it.
    bool EquationTwoInSight() const;
    void RecomputeEquationOne();
    void RecomputeEquationTwo();
    void UpdateAnswerButtons(Label& answer, CommandButton& plus, CommandButton& minus);
    void ShowMemory();
    void ShiftEquationStore();
    void ClearEquationStore();
    // "Mem:", the memory display and its "Clr", in that order.
    void SetMemoryDisplayVisible(bool visible);
    // The zero rule: an input box whose text reads as zero holds exactly "0", but for the
    // start of a number that the user is typing into it.
    void ApplyZeroRule(TextBox& box);
    // Refuses what the person did at `beside`: says why there, with the bell, until they
    // answer it (a click, focus moving on, a change of a value, a menu pick; a key as the
    // key entry lets it). A screen reader hears why, or that it holds where it is said again.
    void Refuse(const Control& beside, std::string why);
    // Beside what a refusal is open; null where none is (other words said are no refusal).
    const Control* RefusedBeside() const {
        return refusal_ == TimesSaid() ? SaidBeside() : nullptr;
    }
    // Tells a screen reader the mode just chosen.
    void SayMode();

    // Takes back the person's last change, or takes it again, saying which (undo).
    void Undo();
    void Redo();
    CalcState Snapshot() const { return {State(), modVariablesCalc}; }
    const UndoHistory& History() const { return undoHistory_; }

  private:
    void DescribeStore();
    void DescribeLook();
    void DescribeReadingOrder();

    // Handlers, attached by feature (one source file each). No feature sets a handler that
    // another sets: an event that more than one feature hears is wired once, in the window's
    // source, calling each feature's part in a stated order.
    void AttachWindow(platform::Form& help, platform::Form& about);
    void AttachEquationChain();
    void AttachUpload();
    void AttachMemory();
    void AttachStore();
    void AttachModes();
    void AttachReset();
    void AttachKeyEntry();
    void AttachCommandKeys();
    void AttachPaste();
    void AttachNews();
    void ForgetNews();        // news
    void DecideAnswerNews();  // news
    std::string StoreReading() const;
    // Last: each wraps the handlers that the features set.
    void AttachSharedEvents();
    void AttachValueBoxEvents();
    void AttachUndo();
    void NameStep(const platform::Text& name, int rank, const TextBox* typedIn = nullptr);
    void EndAction();                                // undo
    void TakeSelectionIntoStep(const TextBox& box);  // undo
    void TakeStep(const UndoStep* step, bool back);
    void OfferRecall(const TextBox& clicked);   // memory
    void ResumeSum();                           // key entry
    void MoveOnTo(TextBox& next, bool byKey = true);  // key entry
    void LeaveValueBox(const TextBox& box);     // key entry
    void BeginInFirstValue();                   // clear sum
    TextBox& BoxForNumberPutIn(TextBox& box);   // clear sum
    bool Upload(const Control& refusedBeside);  // upload
    void RaiseEquationTwo();                    // upload
    void RaiseHiddenEquationTwo();              // upload
    void CarryInto(TextBox& box, std::string text, const ValueFacts& facts);
    void SettleLeftValue(TextBox& left);  // equation chain
    void OnValueKey(TextBox& box, platform::TypedKey& key, Label& answer, TextBox* previous,
                    TextBox* next);
    void ClearSumState();  // clear sum
    void ClearSum();
    void ClearMemory();  // memory

    HeardValues heard_;  // news
    int refusal_ = -1;   // when the open refusal was said (TimesSaid)
    UndoHistory undoHistory_;
    // The person's action under way: the state before it, and the step it makes, as named by
    // the outermost of its handlers (the highest rank).
    struct {
        bool begun = false;
        CalcState before;
        platform::Text name;
        int rank = 0;
        const TextBox* typedIn = nullptr;
    } action_;
};

}  // namespace calc
