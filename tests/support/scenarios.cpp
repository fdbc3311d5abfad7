// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenarios.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace testing_support {

Reads StartValuesAnd(const Reads& more) {
    using calc::FrmCalc;
    const std::string answerWidth = std::to_string(FrmCalc::kStartWidth - FrmCalc::kAnswerGap);
    Reads reads = {
        {"Width", std::to_string(FrmCalc::kStartWidth)},
        {"lblOutput.Width", answerWidth},
        {"lblOutput2.Width", answerWidth},
        {"lblMemShow.Width", std::to_string(FrmCalc::kStartWidth - FrmCalc::kMemoryDisplayGap)},
        {"dblMemory", "0"},
        {"lblDescMem", " "}};
    for (const char* zero : {"txtInput1", "txtInput2", "txtInput3", "lblOutput", "lblOutputb",
                             "lblOutput2", "lblMemShow"}) {
        reads.emplace_back(zero, "0");
    }
    for (const char* hidden :
         {"cmdMemPlus1", "cmdMemMinus1", "cmdMemPlus2", "cmdMemMinus2", "cmdMemRcl1", "cmdMemRcl2",
          "cmdMemRcl3", "cmdUpload", "lblMemShowDesc", "lblMemShow", "cmdMemClr", "cmdEqnClr"}) {
        reads.emplace_back(std::string(hidden) + ".Visible", "0");
    }
    for (const char* op : {"optAdd", "optSubtract", "optMultiply", "optDivide", "optAdd2",
                           "optSubtract2", "optMultiply2", "optDivide2"}) {
        reads.emplace_back(std::string(op) + ".Value", "0");
    }
    // No mark on anything: no answer kept or resting on a value read in part, no box marked.
    for (const char* answer : {"lblOutput", "lblOutputb", "lblOutput2"}) {
        reads.emplace_back(std::string(answer) + ".Stale", "");
        reads.emplace_back(std::string(answer) + ".Note", "");
    }
    for (const char* box : {"txtInput1", "txtInput2", "txtInput3"}) {
        reads.emplace_back(std::string(box) + ".Mark", "");
        reads.emplace_back(std::string(box) + ".ReadAs", "");
    }
    for (const char* row : {"a", "b", "c"}) {
        for (int column = 1; column <= 5; ++column) {
            reads.emplace_back("lblMem" + std::to_string(column) + row, " ");
        }
    }
    reads.insert(reads.end(), more.begin(), more.end());
    return reads;
}

void RunScenarios(std::initializer_list<Scenario> scenarios) {
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        CalcDriver driver;
        try {
            for (const std::string& action : scenario.actions) driver.Do(action);
        } catch (const std::invalid_argument& refused) {
            ADD_FAILURE() << refused.what();
            continue;
        }
        for (const auto& [key, value] : scenario.expected) {
            EXPECT_EQ(driver.Read(key), value) << key;
        }
    }
}

}  // namespace testing_support
