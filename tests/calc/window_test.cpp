// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

TEST(Window, StartsInAdvancedModeWithEveryValueZero) {
    RunScenarios({{"start-up",
                   {},
                   testing_support::StartValuesAnd({{"Height", "4665"},
                                                    {"mnuAdvanced.Checked", "1"},
                                                    {"mnuSimple.Checked", "0"},
                                                    {"cmdResize.Visible", "1"},
                                                    {"cmdMemPlus1.Left", "4800"},
                                                    {"cmdMemMinus1.Left", "5160"},
                                                    {"cmdMemPlus1.Top", "1200"},
                                                    {"cmdMemRcl2.Top", "1260"}})}});
}

// The layout's numbers as the window is designed, written out here so that a wrong entry in
// its table shows.
TEST(Window, RightHandControlsFollowTheWidthFromTheStartWidthOn) {
    RunScenarios({
        {"at 5760",
         {"size 5760 4665"},
         {{"lblOutput.Width", "1095"},
          {"lblOutput2.Width", "1095"},
          {"lblMemShow.Width", "1215"},
          {"cmdMemPlus1.Left", "4800"},
          {"cmdMemMinus1.Left", "5160"},
          {"cmdMemPlus2.Left", "4800"},
          {"cmdMemMinus2.Left", "5160"}}},
        {"wider",
         {"size 8000 4665"},
         {{"lblOutput.Width", "3335"},
          {"lblOutput2.Width", "3335"},
          {"lblMemShow.Width", "3455"},
          {"cmdMemPlus1.Left", "7040"},
          {"cmdMemMinus1.Left", "7400"},
          {"cmdMemPlus2.Left", "7040"},
          {"cmdMemMinus2.Left", "7400"}}},
        {"narrower keeps the last layout",
         {"size 7000 4665", "size 4000 4665"},
         {{"lblOutput.Width", "2335"},
          {"lblMemShow.Width", "2455"},
          {"cmdMemMinus2.Left", "6400"}}},
        {"widened again past the start width",
         {"size 4000 4665", "size 6000 4665"},
         {{"lblOutput.Width", "1335"}, {"cmdMemPlus1.Left", "5040"}}},
    });
}

TEST(Window, ContractWindowAndExit) {
    RunScenarios({
        {"contract after widening",
         {"size 9000 4665", "click cmdResize"},
         {{"Width", "5760"}, {"Height", "4665"}, {"lblOutput.Width", "1095"}}},
        {"exit", {"click cmdExit"}, {{"frmCalc.Loaded", "0"}, {"Ended", "1"}}},
    });
}

}  // namespace
