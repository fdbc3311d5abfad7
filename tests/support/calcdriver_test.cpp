// SPDX-License-Identifier: GPL-3.0-or-later
// The scenario driver refuses what a person cannot do, so that no scenario passes by doing it.
#include "calcdriver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// One scenario case: the steps in before are run on a fresh driver, then action is the one step
// whose outcome the test checks, and name labels any failure.
struct Attempt {
    const char* name;
    std::vector<std::string> before;
    std::string action;
};

// Each entry is an action a person could not perform in the state its steps leave, and the driver
// must refuse it with std::invalid_argument rather than carry it out. Most of these actions come
// back in the next test, made reachable by other steps.
TEST(ScenarioDriver, RefusesWhatAPersonCannotReach) {
    const Attempt refused[] = {
        {"a hidden button", {}, "click cmdMemPlus1"},
        {"upload hidden while Third Value is 0", {"keys 6*7"}, "click cmdUpload"},
        {"equation two below a Simple window", {"pick mnuSimple"}, "click optAdd2"},
        {"a box below a Simple window", {"pick mnuSimple"}, "txtInput3=4"},
        {"Tab to a box below a Simple window", {"pick mnuSimple"}, "tab txtInput3"},
        {"the sliver of \"Contract window\" at the start-up width", {}, "click cmdResize"},
        {"M- beyond a narrowed window's edge",
         {"keys 6*7", "size 4000 4665"},
         "click cmdMemMinus1"},
        {"a window that is not open", {}, "click cmdOkay"},
        {"a minimized window", {"minimize"}, "click optAdd"},
        {"a minimized window's menu", {"minimize"}, "pick mnuSimple"},
        {"keys with no box in reach", {"size 1500 4665"}, "keys 5"},
        {"a letter while a button has focus", {"tab cmdEnter"}, "keys x"},
        {"a closed window", {"click cmdExit"}, "click optAdd"},
    };
    // A new driver for each attempt keeps one attempt's state out of the next. The before steps
    // are outside EXPECT_THROW, so a refusal there escapes and fails the whole test instead of
    // counting as the expected throw.
    for (const Attempt& attempt : refused) {
        testing_support::CalcDriver driver;
        for (const std::string& action : attempt.before) driver.Do(action);
        EXPECT_THROW(driver.Do(attempt.action), std::invalid_argument) << attempt.name;
    }
}

// The mirror of the refusals: the same kinds of action are taken once other steps bring them into
// reach. This keeps a driver that refused everything from passing. A digit is taken while a button
// has focus, even though a letter is refused there.
TEST(ScenarioDriver, TakesTheSameOnceInReach) {
    const Attempt taken[] = {
        {"a button shown", {"keys 6*7"}, "click cmdMemPlus1"},
        {"upload shown", {"keys 6*7+1"}, "click cmdUpload"},
        {"equation two in Advanced again", {"pick mnuSimple", "pick mnuAdvanced"}, "click optAdd2"},
        {"\"Contract window\" in a wider window", {"size 7460 4665"}, "click cmdResize"},
        {"M- in a window wide enough", {"keys 6*7", "size 5640 4665"}, "click cmdMemMinus1"},
        {"a window opened", {"pick mnuHow"}, "click cmdOkay"},
        {"a window restored", {"minimize", "restore"}, "click optAdd"},
        {"keys once back in a box", {"click optAdd", "tab txtInput1"}, "keys 5"},
        {"keys of the sum while a button has focus", {"tab cmdEnter"}, "keys 5"},
    };
    for (const Attempt& attempt : taken) {
        testing_support::CalcDriver driver;
        for (const std::string& action : attempt.before) driver.Do(action);
        EXPECT_NO_THROW(driver.Do(attempt.action)) << attempt.name;
    }
}

}  // namespace
