// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerictext.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace calc {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(LenientValue, ReadsTheNumberAtTheStart) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},       {"-", 0},           {".", 0},          {"abc", 0},         {"0.", 0},
        {"0.000", 0},  {"5abc", 5},        {"-2.5E3", -2500}, {"-2.5e+3", -2500}, {"  42  ", 42},
        {"1 2", 12},   {"1\t2\n3", 123},   {"- 4", -4},       {"+7", 7},          {".5", 0.5},
        {"5.", 5},     {"1e", 1},          {"1e+", 1},        {"2e-x", 2},        {"1.2.3", 1.2},
        {"--5", 0},    {"0x10", 0},        {"1,5", 1},        {"1e999", kInf},    {"-1e999", -kInf},
        {"1e-400", 0}, {"1e-320", 1e-320}, {"e5", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(LenientValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(LenientValue, DigitsBeyondAnExponentsRangeDoNotOverflowTheReader) {
    EXPECT_EQ(LenientValue("1e99999999999999999999"), kInf);
    EXPECT_EQ(LenientValue("1e-99999999999999999999"), 0);
    EXPECT_EQ(LenientValue(std::string(400, '9')), kInf);
    EXPECT_EQ(LenientValue("0." + std::string(400, '0') + "1"), 0);
}

// The exponent is held at a limit while it is read; each digit around that limit is read
// without leaving a 32-bit exponent, as on i386 and armhf (the sanitizer build checks this).
TEST(LenientValue, ExponentDigitsAroundTheReadersLimit) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"1e999999999", kInf},   {"1e1000000000", kInf},   {"1e1000000001", kInf},
        {"1e9999999999", kInf},  {"1e2147483647", kInf},   {"1e2147483648", kInf},
        {"1e-999999999", 0},     {"1e-1000000001", 0},     {"1e-9999999999", 0},
        {"-1e9999999999", -kInf}, {"0.5e-9999999999", 0},  {"1e0000000000308", 1e308},
        // Leading zeros count for nothing when telling too large from too small.
        {"0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "1e-330", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LenientValue(c.text), c.value) << '"' << c.text << '"';
        EXPECT_EQ(StrictValue(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(StrictValue, AcceptsOnlyAWholeNumber) {
    const struct {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {" 42 ", true, 42}, {"-2.5", true, -2.5}, {"+1E3", true, 1000}, {".5", true, 0.5},
        {"5.", true, 5},    {"0", true, 0},       {"5x", false, 0},     {"1 2", false, 0},
        {"", false, 0},     {" ", false, 0},      {"-", false, 0},      {".", false, 0},
        {"1e", false, 0},   {"1,5", false, 0},    {"0x1F", false, 0},   {"$5", false, 0},
    };
    for (const auto& c : cases) {
        const auto value = StrictValue(c.text);
        EXPECT_EQ(value.has_value(), c.ok) << '"' << c.text << '"';
        if (value && c.ok) {
            EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
        }
    }
}

TEST(StrictOrLenientValue, FallsBackToTheLenientReading) {
    EXPECT_EQ(StrictOrLenientValue("5x"), 5);
    EXPECT_EQ(StrictOrLenientValue("1 2"), 12);
    EXPECT_EQ(StrictOrLenientValue("-3"), -3);
}

TEST(NumberText, WritesTheShortestPlainForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {42, "42"},
        {-0.25, "-0.25"},
        {2.0 / 4.0, "0.5"},
        {0, "0"},
        {-0.0, "0"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {1234567.5, "1234567.5"},
        {999999, "999999"},
        {999999999999999, "999999999999999"},
        {0.0001, "0.0001"},
        {-0.00012345, "-0.00012345"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, SwitchesToExponentFormOutsideTheFifteenDigitRange) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},  // rounds up into the next decade
        {-1.5e16, "-1.5E+16"},
        {1.5e-7, "1.5E-07"},
        {0.00001, "1E-05"},
        {1e300 * 10, "1E+301"},
        {1e-320, "9.99988867182683E-321"},
        {std::numeric_limits<double>::max(), "1.79769313486231E+308"},  // cut: reads back
        {-std::numeric_limits<double>::max(), "-1.79769313486231E+308"},
        {1.797693134862315e308, "1.79769313486231E+308"},
        {1.79769313486230e308, "1.7976931348623E+308"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberText, NeverWritesInfinityOrNotANumber) {
    EXPECT_EQ(NumberText(kInf), "0");
    EXPECT_EQ(NumberText(-kInf), "0");
    EXPECT_EQ(NumberText(std::nan("")), "0");
}

// x rounded to 15 significant digits, independently of NumberText.
double Rounded(double x) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + 64, x, std::chars_format::scientific, 14).ptr;
    double rounded = 0;
    std::from_chars(buffer, end, rounded);
    return rounded;
}

TEST(NumberText, ReadsBackAsTheValueRoundedToFifteenDigits) {
    for (int exponent = -320; exponent <= 308; exponent += 7) {
        for (double mantissa : {1.0, 1.23456789012345678, 9.99999999999999, 5.5, 3.0 / 7.0}) {
            for (double sign : {1.0, -1.0}) {
                const double x = sign * mantissa * std::pow(10.0, exponent);
                if (!std::isfinite(x) || x == 0) continue;
                const std::string text = NumberText(x);
                EXPECT_EQ(LenientValue(text), Rounded(x)) << text;
                ASSERT_TRUE(StrictValue(text).has_value()) << text;
                EXPECT_EQ(*StrictValue(text), Rounded(x)) << text;
            }
        }
    }
}

TEST(NumberText, TheStartOfANumberIsKnownAsSuch) {
    for (const char* typing :
         {"-", "+", ".", "-.", "0.", "-0", "0.000", ".00", "0e", "0e-", "-0.0E+00", "+.", "1e-400",
          "-2.5E-999", "0.001e-99999999999999999999"}) {
        EXPECT_TRUE(IsNumberBeingTyped(typing)) << typing;
    }
    for (const char* other : {"", "0", " ", "00", "-00", "a", "-a", "e", "-e", "0x", "- ", "0.0.",
                              "--", "5", "1e-", "1e-3", "1e-400x", "1e-400 "}) {
        EXPECT_FALSE(IsNumberBeingTyped(other)) << other;
    }
}

}  // namespace
}  // namespace calc
