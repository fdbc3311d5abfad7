// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::CalcDriver;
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

TEST(Window, DescriptionGivesEveryControlItsPlaceAndLook) {
    CalcDriver driver;
    const calc::FrmCalc& form = driver.frmCalc;
    EXPECT_EQ(form.Controls().size(), 59u);
    EXPECT_EQ(form.txtInput1.Bounds(), (platform::Place{720, 840, 1095, 765}));
    EXPECT_EQ(form.optDivide.Container(), &form.frame1);
    EXPECT_EQ(form.optDivide2.Container(), nullptr);
    EXPECT_EQ(form.lblMem[1][2]->Name(), "lblMem3b");
    EXPECT_EQ(form.lblMem[1][2]->Bounds(), (platform::Place{1200, 3360, 615, 255}));
    EXPECT_EQ(form.lblMem[2][4]->Bounds(), (platform::Place{2040, 3600, 1815, 255}));
    EXPECT_EQ(form.cmdReset.look.toolTip, "Resets values and memories.");
    EXPECT_EQ(form.lblMemShow.meaning.accessibleDescription, "Memory");
    EXPECT_TRUE(form.lblOutput2.look.border);
    EXPECT_EQ(form.optDivide.look.font->points, 9.75);
    EXPECT_EQ(form.tabOrder.front(), &form.txtInput1);
    EXPECT_EQ(form.tabOrder.size(), 27u) << "every button, the boxes and the memory display";
}

}  // namespace
