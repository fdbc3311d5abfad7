// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

// Simple sets a 5760 by 2395 window and moves the M+, M- and first two MR buttons to Top 4200,
// below that height. Advanced restores Height 4665 and Tops of 1200 and 1290. Picking either mode
// twice is expected to match picking it once. An answer above 999999 widens Simple to 7460.
TEST(Modes, SimpleAndAdvanced) {
    // In Simple the memory label reads 0 while dblMemory keeps 5, and Advanced shows 5 again.
    // While maximized, picking Simple checks it and keeps Height 16200 until restore gives 5760 by
    // 2395. Picking Advanced afterwards moves controls to their Advanced Tops, yet leaves
    // mnuSimple checked and the height at 16200.
    RunScenarios({
        {"Simple",
         {"pick mnuSimple"},
         {{"Height", "2395"},
          {"Width", "5760"},
          {"mnuSimple.Checked", "1"},
          {"mnuAdvanced.Checked", "0"},
          {"cmdMemPlus1.Top", "4200"},
          {"cmdMemMinus1.Top", "4200"},
          {"cmdMemRcl1.Top", "4200"},
          {"cmdMemRcl2.Top", "4200"},
          {"cmdMemPlus2.Top", "2400"}}},
        {"Simple then Advanced",
         {"pick mnuSimple", "pick mnuAdvanced"},
         {{"Height", "4665"},
          {"mnuSimple.Checked", "0"},
          {"mnuAdvanced.Checked", "1"},
          {"cmdMemPlus1.Top", "1200"},
          {"cmdMemMinus1.Top", "1200"},
          {"cmdMemRcl1.Top", "1290"},
          {"cmdMemRcl2.Top", "1290"}}},
        {"Simple with memory 5 shows 0",
         {"txtInput1=5", "click optAdd", "click cmdMemPlus1", "pick mnuSimple"},
         {{"lblMemShow", "0"}, {"dblMemory", "5"}, {"lblMemShow.Visible", "1"}}},
        {"and Advanced brings back 5",
         {"txtInput1=5", "click optAdd", "click cmdMemPlus1", "pick mnuSimple", "pick mnuAdvanced"},
         {{"lblMemShow", "5"}, {"dblMemory", "5"}}},
        {"Simple while an answer is above 999999 widens",
         {"txtInput1=1000000", "click optAdd", "click cmdResize", "pick mnuSimple"},
         {{"Width", "7460"}, {"Height", "2395"}}},
        {"each mode chosen twice",
         {"pick mnuSimple", "pick mnuSimple"},
         {{"Height", "2395"},
          {"mnuSimple.Checked", "1"},
          {"mnuAdvanced.Checked", "0"},
          {"cmdMemPlus1.Top", "4200"}}},
        {"Advanced twice",
         {"pick mnuAdvanced", "pick mnuAdvanced"},
         {{"Height", "4665"},
          {"mnuSimple.Checked", "0"},
          {"mnuAdvanced.Checked", "1"},
          {"cmdMemRcl2.Top", "1290"}}},
        {"Advanced while maximized",
         {"txtInput1=5", "click optAdd", "click cmdMemPlus1", "pick mnuSimple", "maximize",
          "pick mnuAdvanced"},
         {{"cmdMemPlus1.Top", "1200"},
          {"cmdMemRcl1.Top", "1290"},
          {"lblMemShow", "5"},
          {"Height", "16200"},
          {"mnuSimple.Checked", "1"},
          {"mnuAdvanced.Checked", "0"}}},
        {"Simple while maximized sets the restored size",
         {"maximize", "pick mnuSimple"},
         {{"Height", "16200"}, {"mnuSimple.Checked", "1"}}},
        {"... which the window gets when restored",
         {"maximize", "pick mnuSimple", "restore"},
         {{"Height", "2395"}, {"Width", "5760"}}},
    });
}

}  // namespace
