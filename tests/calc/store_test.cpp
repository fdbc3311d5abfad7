// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

// Four Sto clicks fill three rows, newest in row a: 3-4=-1, then 3*1=3, then 2+1=3. The first
// equation, 1+1=2, has dropped out. Equation two's first operand is equation one's answer, 3.
TEST(Store, StoKeepsTheLastThreeEquationsNewestOnTop) {
    RunScenarios({{"four Sto clicks",
                   {"click optAdd", "txtInput1=1", "txtInput2=1", "click cmdEnter", "txtInput1=2",
                    "click cmdEnter", "click optMultiply", "txtInput1=3", "click cmdEnter",
                    "click optSubtract2", "txtInput3=4", "click cmdEnter2"},
                   {{"lblDescMem", "Saved equations:"},
                    {"cmdEqnClr.Visible", "1"},
                    {"lblMem1a", "3"},
                    {"lblMem2a", "-"},
                    {"lblMem3a", "4"},
                    {"lblMem4a", "="},
                    {"lblMem5a", "-1"},
                    {"lblMem1b", "3"},
                    {"lblMem2b", "*"},
                    {"lblMem3b", "1"},
                    {"lblMem4b", "="},
                    {"lblMem5b", "3"},
                    {"lblMem1c", "2"},
                    {"lblMem2c", "+"},
                    {"lblMem3c", "1"},
                    {"lblMem4c", "="},
                    {"lblMem5c", "3"}}}});
}

// Equation one's operands are rewritten in shown form (007 is 7, 2.50 is 2.5), while equation
// two's third value keeps its typed text. With no operator the row holds a blank and an answer of
// 0, and with a zero divisor the answer shows 8. An out-of-range operand keeps its text, since
// NumberText would write "0" for it.
TEST(Store, StoWritesOperandsAndOperator) {
    RunScenarios({
        {"no operator",
         {"txtInput1=6", "txtInput2=7", "click cmdEnter"},
         {{"lblMem1a", "6"},
          {"lblMem2a", " "},
          {"lblMem3a", "7"},
          {"lblMem4a", "="},
          {"lblMem5a", "0"}}},
        {"equation one's operands are written anew",
         {"txtInput1=007", "txtInput2=2.50", "click optAdd", "click cmdEnter"},
         {{"lblMem1a", "7"}, {"lblMem3a", "2.5"}, {"lblMem5a", "9.5"}}},
        {"equation two's third value is stored as typed",
         {"txtInput1=3", "click optAdd", "click optMultiply2", "txtInput3=002", "click cmdEnter2"},
         {{"lblMem1a", "3"}, {"lblMem2a", "*"}, {"lblMem3a", "002"}, {"lblMem5a", "6"}}},
        {"a zero divisor is stored with the answer kept",
         {"txtInput1=8", "click optAdd", "click optDivide", "click cmdEnter"},
         {{"lblMem1a", "8"}, {"lblMem2a", "/"}, {"lblMem3a", "0"}, {"lblMem5a", "8"}}},
        {"an operand out of range is stored as typed",
         {"txtInput1=1e1000", "click cmdEnter"},
         {{"lblMem1a", "1e1000"}}},
    });
}

// empty lists what Clr must leave: all fifteen row labels blank, the description blank and Clr
// hidden.
TEST(Store, ClrEmptiesTheStore) {
    std::vector<std::pair<std::string, std::string>> empty = {{"cmdEqnClr.Visible", "0"},
                                                              {"lblDescMem", " "}};
    for (const char* row : {"a", "b", "c"}) {
        for (int column = 1; column <= 5; ++column) {
            empty.emplace_back("lblMem" + std::to_string(column) + row, " ");
        }
    }
    // The driver is used directly, so state can be read both after Clr and after a later Sto.
    testing_support::CalcDriver driver;
    for (const char* action : {"txtInput1=4", "click optAdd", "click cmdEnter", "click cmdEnter2",
                               "click cmdEnter", "click cmdEqnClr"}) {
        driver.Do(action);
    }
    for (const auto& [key, value] : empty) EXPECT_EQ(driver.Read(key), value) << key;
    // After Clr, a new Sto fills row a alone and shows Clr again.
    driver.Do("click cmdEnter");
    EXPECT_EQ(driver.Read("cmdEqnClr.Visible"), "1");
    EXPECT_EQ(driver.Read("lblMem1a"), "4");
    EXPECT_EQ(driver.Read("lblMem1b"), " ");
}

}  // namespace
