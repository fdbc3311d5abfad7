// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

using testing_support::StartValuesAnd;

// inUse leaves values, operators, memory, a stored row and focus behind, and StartValuesAnd checks
// every start-up value plus the listed ones. Reset keeps the current mode, so Simple comes back
// with its own height and button places. A window the user resized or maximized gets the mode's
// height back, which shows in the restored size.
TEST(Reset, ReturnsToStartUpInTheCurrentMode) {
    const std::vector<std::string> inUse = {
        "txtInput1=2000000", "click optMultiply", "txtInput2=3",
        "click optDivide2",  "txtInput3=7",       "click cmdMemPlus1",
        "click cmdEnter",    "click cmdEnter2",   "click txtInput1"};
    // Each call copies inUse, so appended actions stay with their own scenario.
    auto with = [&](std::initializer_list<std::string> more) {
        std::vector<std::string> actions = inUse;
        actions.insert(actions.end(), more);
        return actions;
    };
    RunScenarios({
        {"Advanced", with({"click cmdReset"}),
         StartValuesAnd({{"Height", "4665"},
                         {"mnuAdvanced.Checked", "1"},
                         {"cmdMemPlus1.Top", "1200"},
                         {"cmdMemRcl2.Top", "1260"}})},
        {"Simple", with({"pick mnuSimple", "click cmdReset"}),
         StartValuesAnd({{"Height", "2395"},
                         {"mnuSimple.Checked", "1"},
                         {"mnuAdvanced.Checked", "0"},
                         {"cmdMemPlus1.Top", "4200"},
                         {"cmdMemRcl1.Top", "4200"}})},
        {"every mark goes: 5x-5++, a click into First Value, Reset",
         {"keys 5x-5++", "click txtInput1", "click cmdReset"},
         StartValuesAnd({})},
        {"after the user widened the window",
         {"size 9000 4665", "click cmdReset"},
         StartValuesAnd({{"Height", "4665"}})},
        {"maximized: the restored size is reset",
         {"size 9000 3000", "maximize", "click cmdReset", "restore"},
         StartValuesAnd({{"Height", "4665"}})},
    });
}

}  // namespace

namespace {

using testing_support::RunScenarios;

// Reset starts the keys anew as start-up does: the next digit begins First Value, wherever
// focus was, so the sum typed next reads as typed.
TEST(Reset, TheNextSumBeginsInFirstValue) {
    // The first operator joins First and Second Values (4+2 is 6), and the next one carries that
    // answer into the second equation (6*3 is 18). Focus lands in First Value with nothing
    // selected, even from Third Value, and Enter on the focused Reset button acts as a click.
    RunScenarios({
        {"from Second Value: 6*7, Reset, 4+2*3 is 18",
         {"keys 6*7", "click cmdReset", "keys 4+2*3"},
         {{"txtInput1", "4"},
          {"optAdd.Value", "1"},
          {"txtInput2", "2"},
          {"lblOutput", "6"},
          {"optMultiply2.Value", "1"},
          {"lblOutput2", "18"},
          {"Beeps", "0"}}},
        {"from Third Value, First Value selected",
         {"keys 6*7+5", "click cmdReset"},
         {{"Focus", "txtInput1"}, {"txtInput1.Selected", "0"}}},
        {"Simple mode: 6*7, Reset, 4+2 is 6",
         {"pick mnuSimple", "keys 6*7", "click cmdReset", "keys 4+2"},
         {{"txtInput1", "4"}, {"txtInput2", "2"}, {"lblOutput", "6"}}},
        {"after Enter, a digit begins First Value",
         {"keys 6*7\r", "click cmdReset", "keys 5"},
         {{"txtInput1", "5"}, {"Focus", "txtInput1"}}},
        {"pressed from the keyboard",
         {"keys 6*7", "tab cmdReset", "keys \r", "keys 9"},
         {{"txtInput1", "9"}, {"txtInput2", "0"}, {"Focus", "txtInput1"}}},
    });
}

}  // namespace
