#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "calcdriver.h"

namespace testing_support {

// What the user does, and the reads that must follow (see CalcDriver for both).
struct Scenario {
    std::string name;
    std::vector<std::string> actions;
    std::vector<std::pair<std::string, std::string>> expected;
};

// Runs each scenario on a new calculator and checks every expected read.
void RunScenarios(std::initializer_list<Scenario> scenarios);

}  // namespace testing_support
