// SPDX-License-Identifier: GPL-3.0-or-later
// Sums typed into the window that binary floating point got wrong: each answer is the one a
// person works out on paper, shown unmarked.
#include <gtest/gtest.h>

#include <string>

#include "qtcalc.h"

namespace {

TEST(Numbers, AnswersAreWorkedAsWritten) {
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"5.1-5", "0.1"},
        {"3.3-3.2", "0.1"},
        {"12.50-12.49", "0.01"},
        {"8.04-8", "0.04"},
        {"10000.03-10000", "0.03"},
        {"100000.1-100000", "0.1"},
        {"0.999999999999999-1", "-1E-15"},
        {"9999999999999999-9999999999999998", "1"},
        {"123456789012345678-123456789012345670", "8"},
        {"1e-300*1e-100", "1E-400"},
        {"1e-308/1e10", "1E-318"},
        {"0.1+0.2", "0.3"},
        {"2/3", "0.666666666666667"},
    };
    for (const auto& c : cases) {
        QtCalc calc;
        ASSERT_TRUE(calc.Activate());
        calc.Type(c.keys);
        EXPECT_EQ(calc.Value(calc.form.lblOutput).toStdString(), c.shown) << c.keys;
        EXPECT_EQ(calc.form.lblOutput.Struck(), "") << c.keys;
        EXPECT_EQ(calc.form.lblOutput.Dotted(), "") << c.keys;
    }
}

// The shown answer is what the next step takes: a third number goes on from it.
TEST(Numbers, TheNextStepTakesTheShownAnswer) {
    const struct {
        const char* keys;
        const char* shown;
    } cases[] = {
        {"1/3*3", "0.999999999999999"},
        {"1e15+1-1e15", "0"},
        {"0.1+0.2-0.3", "0"},
    };
    for (const auto& c : cases) {
        QtCalc calc;
        ASSERT_TRUE(calc.Activate());
        calc.Type(c.keys);
        EXPECT_EQ(calc.Value(calc.form.lblOutput2).toStdString(), c.shown) << c.keys;
        EXPECT_EQ(calc.form.lblOutput2.Struck(), "") << c.keys;
    }
}

// Beyond the range either way, an answer keeps its text, marked with why.
TEST(Numbers, AnswersOutOfRangeAreMarked) {
    const struct {
        const char* keys;
        const char* why;
    } cases[] = {
        {"1e999*10", "Too large to compute"},
        {"1e-999/10", "Too small to show"},
        {"1e-600*1e-600", "Too small to show"},
    };
    for (const auto& c : cases) {
        QtCalc calc;
        ASSERT_TRUE(calc.Activate());
        calc.Type(c.keys);
        EXPECT_EQ(calc.form.lblOutput.Struck(), c.why) << c.keys;
    }
}

}  // namespace
