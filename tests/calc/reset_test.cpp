// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

using testing_support::StartValuesAnd;

TEST(Reset, ReturnsToStartUpInTheCurrentMode) {
    const std::vector<std::string> inUse = {
        "txtInput1=2000000", "click optMultiply", "txtInput2=3",
        "click optDivide2",  "txtInput3=7",       "click cmdMemPlus1",
        "click cmdEnter",    "click cmdEnter2",   "click txtInput1"};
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
        {"after the user widened the window",
         {"size 9000 4665", "click cmdReset"},
         StartValuesAnd({{"Height", "4665"}})},
        {"maximized: the restored size is reset",
         {"size 9000 3000", "maximize", "click cmdReset", "restore"},
         StartValuesAnd({{"Height", "4665"}})},
    });
}

}  // namespace
