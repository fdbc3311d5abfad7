#include "scenarios.h"

#include <gtest/gtest.h>

namespace testing_support {

void RunScenarios(std::initializer_list<Scenario> scenarios) {
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        CalcDriver driver;
        for (const std::string& action : scenario.actions) driver.Do(action);
        for (const auto& [key, value] : scenario.expected) {
            EXPECT_EQ(driver.Read(key), value) << key;
        }
    }
}

}  // namespace testing_support
