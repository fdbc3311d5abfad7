// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calcdriver.h"

namespace testing_support {

using Reads = std::vector<std::pair<std::string, std::string>>;

// What the user does, and the reads that must follow (see CalcDriver for both).
struct Scenario {
    std::string name;
    std::vector<std::string> actions;
    Reads expected;
};

// The values, operators, memory, store and width a started calculator shows, and more.
Reads StartValuesAnd(const Reads& more);

// Runs each scenario on a new calculator and checks every expected read.
void RunScenarios(std::initializer_list<Scenario> scenarios);

}  // namespace testing_support
