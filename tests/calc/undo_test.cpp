// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "calcdriver.h"
#include "scenarios.h"

namespace {

using testing_support::CalcDriver;
using testing_support::RunScenarios;
using testing_support::StartValuesAnd;

// Leaves 42 in the first answer, the memory and the first stored row, so an undone step has
// something to restore in each.
const std::vector<std::string> kSixTimesSeven = {"keys 6*7", "click cmdMemPlus1", "click cmdEnter"};

// first is taken by value, so the shared list is copied before it is extended.
std::vector<std::string> After(std::vector<std::string> first,
                               std::initializer_list<std::string> more) {
    first.insert(first.end(), more);
    return first;
}

// Each scenario undoes one kind of step and checks that it comes back whole: values, operator,
// answers, memory, store, mode with the window's height, a value's read-in-part mark, and focus
// with the caret where it was before the step. Refusal shows the words given, naming the focused
// box and the step. Keys typed in one box form one step until a caret move or a move to another
// box, and Backspace counts as typing.
TEST(Undo, EachChangeComesBackWhole) {
    RunScenarios({
        {"Reset undone: values, operator, answer, memory, store and focus",
         After(kSixTimesSeven, {"click cmdReset", "press Ctrl+Z"}),
         {{"txtInput1", "6"},
          {"optMultiply.Value", "1"},
          {"txtInput2", "7"},
          {"lblOutput", "42"},
          {"lblOutputb", "42"},
          {"dblMemory", "42"},
          {"lblMemShow", "42"},
          {"lblMemShow.Visible", "1"},
          {"lblMem1a", "6"},
          {"lblMem5a", "42"},
          {"Focus", "txtInput2"},
          {"txtInput2.Caret", "1"},
          {"Refusal", "txtInput2: Undone: Reset"},
          {"Beeps", "0"}}},
        {"Reset redone: focus back in First Value, where Reset sent it",
         After(kSixTimesSeven, {"click cmdReset", "press Ctrl+Z", "press Ctrl+Y"}),
         StartValuesAnd({{"Focus", "txtInput1"}, {"Refusal", "txtInput1: Redone: Reset"}})},
        {"Ctrl+Shift+Z redoes too",
         After(kSixTimesSeven, {"click cmdReset", "press Ctrl+Z", "press Ctrl+Shift+Z"}),
         StartValuesAnd({{"Beeps", "0"}})},
        {"an operator key: back to the value before it, with the caret where it was",
         {"keys 6*", "press Ctrl+Z"},
         {{"txtInput1", "6"},
          {"optMultiply.Value", "0"},
          {"lblOutput.Stale", "Choose an operator for equation one first"},
          {"Focus", "txtInput1"},
          {"txtInput1.Caret", "1"},
          {"Refusal", "txtInput1: Undone: Times"}}},
        {"a run of keys in one box is one step",
         {"keys 123", "press Ctrl+Z"},
         StartValuesAnd({{"Focus", "txtInput1"},
                         {"txtInput1.Selected", "0"},
                         {"Refusal", "txtInput1: Undone: Typing"}})},
        {"Backspace is typing too", {"keys 12\b3", "press Ctrl+Z"}, StartValuesAnd({})},
        {"a caret move ends the run",
         {"keys 12", "caret 0", "keys 3", "press Ctrl+Z"},
         {{"txtInput1", "12"}, {"txtInput1.Caret", "0"}}},
        {"the run in each box is a step of its own",
         {"keys 6*7", "press Ctrl+Z"},
         {{"txtInput1", "6"},
          {"txtInput2", "0"},
          {"optMultiply.Value", "1"},
          {"Focus", "txtInput2"},
          {"txtInput2.Selected", "0"}}},
        {"Escape undone",
         {"keys 6*7\x1b", "press Ctrl+Z"},
         {{"txtInput1", "6"},
          {"txtInput2", "7"},
          {"lblOutput", "42"},
          {"Refusal", "txtInput2: Undone: Escape"}}},
        {"a mode switch undone, the window's height with it",
         {"keys 6*7", "pick mnuSimple", "press Ctrl+Z"},
         {{"Height", "4665"},
          {"mnuAdvanced.Checked", "1"},
          {"mnuSimple.Checked", "0"},
          {"cmdMemPlus1.Top", "1200"},
          {"lblOutput", "42"},
          {"Refusal", "txtInput2: Undone: Simple mode"}}},
        {"M- undone",
         {"keys 6*7", "click cmdMemMinus1", "press Ctrl+Z"},
         {{"dblMemory", "0"}, {"lblMemShow.Visible", "0"}, {"cmdMemClr.Visible", "0"}}},
        {"the memory's Clr undone",
         After(kSixTimesSeven, {"click cmdMemClr", "press Ctrl+Z"}),
         {{"dblMemory", "42"}, {"lblMemShow", "42"}, {"cmdMemClr.Visible", "1"}}},
        {"the store's Clr undone",
         After(kSixTimesSeven, {"click cmdEqnClr", "press Ctrl+Z"}),
         {{"lblMem1a", "6"}, {"lblMem2a", "*"}, {"lblMem5a", "42"}, {"cmdEqnClr.Visible", "1"}}},
        {"Sto undone",
         {"keys 6*7", "click cmdEnter", "press Ctrl+Z"},
         {{"lblMem1a", " "}, {"lblMem5a", " "}, {"lblOutput", "42"}}},
        {"an upload by a key undone",
         {"keys 2+3+4+", "press Ctrl+Z"},
         {{"txtInput1", "2"},
          {"txtInput2", "3"},
          {"txtInput3", "4"},
          {"lblOutput2", "9"},
          {"optAdd2.Value", "1"},
          {"Focus", "txtInput3"},
          {"txtInput3.Caret", "1"}}},
        {"a paste undone",
         {"keys 6*", "txtInput2=7", "press Ctrl+Z"},
         {{"txtInput2", "0"}, {"lblOutput", "0"}, {"Refusal", "txtInput2: Undone: Paste"}}},
        {"a value read in part comes back with its mark",
         {"keys 5x*", "press Ctrl+Z"},
         {{"txtInput1", "5x"}, {"txtInput1.ReadAs", "5"}, {"optMultiply.Value", "0"}}},
        {"undo, then undo again: two steps back",
         {"keys 6*7", "press Ctrl+Z", "press Ctrl+Z"},
         {{"txtInput1", "6"}, {"optMultiply.Value", "0"}, {"Focus", "txtInput1"}}},
    });
}

// Undo or redo with nothing left beeps once and says so, and the words go when the next key is
// typed. An action that changes nothing (= with no operator, a click into another box) and a
// refused key (the second point in "1.2.") add no step, so Ctrl+Z undoes the typing before them. A
// new change after an undo drops what could be redone.
TEST(Undo, SaysWhereThereIsNothingLeft) {
    RunScenarios({
        {"nothing to undo: said with the bell",
         {"press Ctrl+Z"},
         StartValuesAnd({{"Refusal", "txtInput1: Nothing to undo"}, {"Beeps", "1"}})},
        {"nothing to redo",
         {"keys 6", "press Ctrl+Y"},
         {{"txtInput1", "6"}, {"Refusal", "txtInput1: Nothing to redo"}, {"Beeps", "1"}}},
        {"the words hold no key, as a refusal would",
         {"press Ctrl+Z", "keys 5"},
         {{"txtInput1", "5"}, {"Refusal", ""}}},
        {"neither do the words of a step",
         {"keys 6*", "press Ctrl+Z", "keys 5"},
         {{"txtInput1", "65"}, {"Refusal", ""}}},
        {"a new change drops what was undone",
         {"keys 6*", "press Ctrl+Z", "keys +", "press Ctrl+Y"},
         {{"optAdd.Value", "1"},
          {"optMultiply.Value", "0"},
          {"Refusal", "txtInput2: Nothing to redo"}}},
        {"an action that changes nothing is no step",
         {"keys 6", "keys =", "click txtInput2", "press Ctrl+Z"},
         StartValuesAnd({})},
        {"a refused key is no step", {"keys 1.2.", "press Ctrl+Z"}, StartValuesAnd({})},
    });
}

// 130 alternating clicks give 130 steps, of which only the newest 100 are kept.
TEST(Undo, KeepsAHundredSteps) {
    CalcDriver driver;
    // Each click changes the operator: a step each.
    for (int i = 0; i < 130; ++i) driver.Do(i % 2 == 0 ? "click optAdd" : "click optSubtract");
    // A hundred undos take back clicks 130 down to 31. Click 31 (i = 30, even) chose Plus, and the
    // state it returns to is that of click 30, which chose Minus. All hundred find a step, so
    // there is no beep.
    for (int i = 0; i < 100; ++i) driver.Do("press Ctrl+Z");
    EXPECT_EQ(driver.Read("Refusal"), "txtInput2: Undone: Plus");  // the 31st click
    EXPECT_EQ(driver.Read("optSubtract.Value"), "1");              // as the 30th left it
    EXPECT_EQ(driver.Read("Beeps"), "0");
    // Click 30 and earlier were dropped, so one more undo finds nothing.
    driver.Do("press Ctrl+Z");
    EXPECT_EQ(driver.Read("Refusal"), "txtInput2: Nothing to undo");
    // Redoing all hundred returns to click 130 (i = 129, odd), which chose Minus.
    for (int i = 0; i < 100; ++i) driver.Do("press Ctrl+Y");
    EXPECT_EQ(driver.Read("optSubtract.Value"), "1");
    EXPECT_EQ(driver.Read("Refusal"), "txtInput2: Redone: Minus");
}

// The state the window shows and keeps, as the undo takes it, where focus is compared only
// where a box had it: elsewhere focus stays where it is.
bool SameState(const calc::CalcState& was, calc::CalcState now) {
    // If no box had focus in the recorded state, each control's focus is copied from it into now,
    // which is a by-value copy, so focus is left out of the comparison. Controls are matched by
    // index, so both states must list the same controls in the same order.
    bool boxFocused = false;
    for (const auto& control : was.form.controls) boxFocused = boxFocused || control.focused;
    if (!boxFocused) {
        for (std::size_t i = 0; i < now.form.controls.size(); ++i) {
            now.form.controls[i].focused = was.form.controls[i].focused;
        }
    }
    if (was == now) return true;
    // On a mismatch, every differing control is printed field by field, then the form's size and
    // whether its other parts and the variables match, so a failing walk shows what did not come
    // back.
    for (std::size_t i = 0; i < now.form.controls.size(); ++i) {
        const auto& a = was.form.controls[i];
        const auto& b = now.form.controls[i];
        if (a == b) continue;
        ADD_FAILURE() << "control " << i << ": '" << a.text << "' '" << b.text << "' vis "
                      << a.visible << b.visible << " sel " << a.selStart << ',' << a.selLength
                      << ' ' << b.selStart << ',' << b.selLength << " foc " << a.focused
                      << b.focused << " val " << a.value << b.value << " place " << a.place.left
                      << ',' << a.place.top << ',' << a.place.width << ' ' << b.place.left << ','
                      << b.place.top << ',' << b.place.width << " struck '" << a.struck << "' '"
                      << b.struck << "' hint '" << a.hint << "' '" << b.hint << "' foot '"
                      << a.footnote << "' '" << b.footnote << "'";
    }
    ADD_FAILURE() << "form " << (was.form == now.form) << " size " << was.form.width << 'x'
                  << was.form.height << ' ' << now.form.width << 'x' << now.form.height
                  << " checks " << (was.form.checks == now.form.checks) << " last "
                  << (was.form.lastFocusedBox == now.form.lastFocusedBox) << " request "
                  << (was.form.focusRequest == now.form.focusRequest) << " variables "
                  << (was.variables == now.variables);
    // Returning false lets the caller's ASSERT_TRUE stop the walk.
    return false;
}

// Over random sums of every kind of change, each undo gives back exactly the state before a
// step, and each redo the state after it.
TEST(Undo, RandomWalksComeBackExactly) {
    // One action for each kind of change: keys, caret moves, operator and button clicks, menu
    // picks, focus changes, pastes and a resize.
    const std::vector<std::string> actions = {"keys 1",
                                              "keys 7",
                                              "keys .",
                                              "keys -",
                                              "keys +",
                                              "keys *",
                                              "keys /",
                                              "keys =",
                                              "keys \b",
                                              "keys \x1b",
                                              "keys x",
                                              "keys e",
                                              "caret 0",
                                              "arrow",
                                              "click optAdd",
                                              "click optDivide",
                                              "click optMultiply2",
                                              "click optSubtract2",
                                              "click cmdMemPlus1",
                                              "click cmdMemMinus2",
                                              "click cmdMemClr",
                                              "click cmdEnter",
                                              "click cmdEnter2",
                                              "click cmdEqnClr",
                                              "click cmdUpload",
                                              "click cmdReset",
                                              "click cmdMemRcl1",
                                              "click cmdMemRcl3",
                                              "click cmdResize",
                                              "pick mnuSimple",
                                              "pick mnuAdvanced",
                                              "click txtInput1",
                                              "click txtInput2",
                                              "click txtInput3",
                                              "tab txtInput3",
                                              "txtInput2=12.5",
                                              "txtInput3=5x",
                                              "size 8000 4665"};
    // A fixed seed makes each walk the same on every run, and done records the actions for the
    // trace of a failing walk.
    std::mt19937 random(20240601);
    for (int walk = 0; walk < 150; ++walk) {
        CalcDriver driver;
        // Step holds full snapshots, which SameState compares whole.
        struct Step {
            calc::CalcState before;
            calc::CalcState after;
        };
        // steps mirrors the history, with one before/after pair for each undoable step.
        std::vector<Step> steps;
        std::string done;
        for (int i = 0; i < 60; ++i) {
            const std::string& action = actions[random() % actions.size()];
            // The snapshot and both history counts are taken before the action, so the step can be
            // classified after it.
            const calc::CalcState before = driver.frmCalc.Snapshot();
            const int records = driver.frmCalc.History().Records();
            const std::size_t count = driver.frmCalc.History().Done();
            try {
                driver.Do(action);
            } catch (const std::invalid_argument&) {
                continue;  // out of a person's reach now
            }
            done += action + "; ";
            // If Records is unchanged, the action made no step and there is nothing to undo.
            if (driver.frmCalc.History().Records() == records) continue;
            // If Records grew but Done did not, the action joined the newest run of keys, so that
            // step's after-state moves forward and its before-state stays. Otherwise a new step is
            // recorded.
            if (driver.frmCalc.History().Done() == count) {
                steps.back().after = driver.frmCalc.Snapshot();  // joined a run of keys
            } else {
                steps.push_back({before, driver.frmCalc.Snapshot()});
            }
        }
        SCOPED_TRACE(done);
        // A walk has at most sixty actions, which is under the hundred kept, so every recorded
        // step must still be in the history.
        ASSERT_EQ(steps.size(), driver.frmCalc.History().Done());
        // Undo runs newest first against each step's before-state; i-- > 0 counts an unsigned
        // index down to 0 without wrapping into the loop.
        for (std::size_t i = steps.size(); i-- > 0;) {
            driver.Do("press Ctrl+Z");
            ASSERT_TRUE(SameState(steps[i].before, driver.frmCalc.Snapshot())) << "undo " << i;
        }
        // Redo then runs oldest first against each after-state, ending where the walk ended.
        for (std::size_t i = 0; i < steps.size(); ++i) {
            driver.Do("press Ctrl+Y");
            ASSERT_TRUE(SameState(steps[i].after, driver.frmCalc.Snapshot())) << "redo " << i;
        }
    }
}

}  // namespace
