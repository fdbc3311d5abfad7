// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

// Six times seven: the first answer these scenarios build on is 42, so one M+ stores 42 and two
// store 84.
const std::vector<std::string> kAnswer42 = {"txtInput1=6", "click optMultiply", "txtInput2=7"};

// Returns the 42 setup followed by the given actions in their order; the setup is copied into a
// new vector, so kAnswer42 itself never grows between scenarios.
std::vector<std::string> After42(std::initializer_list<std::string> more) {
    std::vector<std::string> actions = kAnswer42;
    actions.insert(actions.end(), more);
    return actions;
}

// Worked numbers: 42+42 = 84, and 84-42-42 = 0. At zero the memory label, its caption and Clr are
// expected hidden. The second answer is 42+8 = 50, so M- from an empty memory gives -50.
TEST(Memory, PlusAndMinusFeedTheRegister) {
    // Doubling 9E+999 would overflow, so the memory is expected to keep 9E+999. 1e15+1 is held as
    // shown, so taking 1e15 off again leaves 0. Likewise 0.1+0.2-0.3 ends at exactly 0.
    RunScenarios({
        {"M+ twice",
         After42({"click cmdMemPlus1", "click cmdMemPlus1"}),
         {{"dblMemory", "84"},
          {"lblMemShow", "84"},
          {"lblMemShowDesc.Visible", "1"},
          {"lblMemShow.Visible", "1"},
          {"cmdMemClr.Visible", "1"}}},
        {"M+ twice then M- twice",
         After42({"click cmdMemPlus1", "click cmdMemPlus1", "click cmdMemMinus1",
                  "click cmdMemMinus1"}),
         {{"dblMemory", "0"},
          {"lblMemShow", "0"},
          {"lblMemShowDesc.Visible", "0"},
          {"lblMemShow.Visible", "0"},
          {"cmdMemClr.Visible", "0"}}},
        {"M- of the second answer",
         After42({"click optAdd2", "txtInput3=8", "click cmdMemMinus2"}),
         {{"dblMemory", "-50"}, {"lblMemShow", "-50"}}},
        {"memory beyond 999999 widens the window",
         {"txtInput1=2000000", "click optAdd", "click cmdResize", "click cmdMemPlus1"},
         {{"Width", "7460"}, {"lblMemShow", "2000000"}}},
        {"memory display widens even a user-widened window back to 7460",
         {"txtInput1=2000000", "click optAdd", "size 9000 4665", "click cmdMemPlus1"},
         {{"Width", "7460"}}},
        {"a memory that would be too large keeps its value",
         {"txtInput1=9e999", "click optAdd", "click cmdMemPlus1", "click cmdMemPlus1"},
         {{"dblMemory", "9E+999"}, {"lblMemShow", "9E+999"}}},
        {"memory holds what it shows",
         {"txtInput1=1e15", "click optAdd", "click cmdMemPlus1", "txtInput1=1", "click cmdMemPlus1",
          "txtInput1=1e15", "click cmdMemMinus1"},
         {{"dblMemory", "0"}, {"lblMemShow.Visible", "0"}}},
        {"memory adds as written",
         {"txtInput1=0.1", "click optAdd", "click cmdMemPlus1", "txtInput1=0.2",
          "click cmdMemPlus1", "txtInput1=0.3", "click cmdMemMinus1"},
         {{"dblMemory", "0"}}},
        {"memory Clr",
         After42({"click cmdMemPlus1", "click txtInput1", "click cmdMemClr"}),
         {{"dblMemory", "0"},
          {"lblMemShow", "0"},
          {"cmdMemClr.Visible", "0"},
          {"lblMemShowDesc.Visible", "0"},
          {"cmdMemRcl1.Visible", "0"}}},
    });
}

// An MR button appears only beside the box last clicked, and none while the memory is empty.
// Clicking txtInput2 after txtInput1 moves it from the first box to the second.
TEST(Memory, ClickingIntoABoxOffersOnlyItsRecallButton) {
    RunScenarios({
        {"no memory, no MR", {"click txtInput1"}, {{"cmdMemRcl1.Visible", "0"}}},
        {"First Value",
         After42({"click cmdMemPlus1", "click txtInput1"}),
         {{"cmdMemRcl1.Visible", "1"}, {"cmdMemRcl2.Visible", "0"}, {"cmdMemRcl3.Visible", "0"}}},
        {"Second Value after First Value",
         After42({"click cmdMemPlus1", "click txtInput1", "click txtInput2"}),
         {{"cmdMemRcl1.Visible", "0"}, {"cmdMemRcl2.Visible", "1"}, {"cmdMemRcl3.Visible", "0"}}},
        {"Third Value",
         After42({"click cmdMemPlus1", "click txtInput3"}),
         {{"cmdMemRcl1.Visible", "0"}, {"cmdMemRcl2.Visible", "0"}, {"cmdMemRcl3.Visible", "1"}}},
    });
}

// Starting from a state where cmdMemRcl2 is showing, every listed command, whether a click or a
// menu pick, is expected to leave it hidden.
TEST(Memory, OtherCommandsHideTheRecallButtons) {
    for (const char* command :
         {"click optAdd", "click optDivide2", "click cmdMemPlus1", "click cmdMemMinus2",
          "click cmdEnter", "click cmdEnter2", "click cmdUpload", "click cmdReset",
          "pick mnuSimple", "pick mnuAdvanced", "pick mnuHow", "pick mnuAbout",
          "click cmdMemClr"}) {
        // Each command runs as its own one-scenario call named by the command string. The setup is
        // 42, then optAdd2 with 1, then M+ to make the memory nonzero, then a click into txtInput2
        // to bring up its MR, with the command last.
        RunScenarios({{command,
                       After42({"click optAdd2", "txtInput3=1", "click cmdMemPlus1",
                                "click txtInput2", command}),
                       {{"cmdMemRcl2.Visible", "0"}}}});
    }
}

// Memory 5 comes from 5 with optAdd. Recalling it into txtInput2 gives 2*5 = 10 for the first
// answer and 10+1 = 11 for the second, and the MR button stays shown.
TEST(Memory, RecallPastesIntoItsBoxAndRecomputes) {
    // Recalling 42 into the third box is expected to bring up cmdUpload.
    RunScenarios({
        {"MR into Second Value",
         {"txtInput1=5", "click optAdd", "click cmdMemPlus1", "txtInput1=2", "click optMultiply",
          "click optAdd2", "txtInput3=1", "click txtInput2", "click cmdMemRcl2"},
         {{"txtInput2", "5"},
          {"lblOutput", "10"},
          {"lblOutput2", "11"},
          {"cmdMemRcl2.Visible", "1"}}},
        {"MR into Third Value shows upload",
         After42({"click cmdMemPlus1", "click txtInput3", "click cmdMemRcl3"}),
         {{"txtInput3", "42"}, {"cmdUpload.Visible", "1"}}},
    });
}

}  // namespace
