// SPDX-License-Identifier: GPL-3.0-or-later
// Sums worked from left to right as the window works them, each answer rounded to the 15
// digits it shows and read back from them, held to a table worked once by a reference.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "lefttoright.h"
#include "numerictext.h"

namespace calc {
namespace {

struct Sum {
    const char* typed;  // numbers and operators, each number perhaps signed
    const char* shown;  // the display form, or "too large" / "too small"
};

// Worked with Python's decimal module at 6000 digits (quotients rounded there, everything
// else exact), each step rounded half to even to 15 significant digits, and written in the
// display form; a first number is used as typed. "too large": shown as 1E+1000 or more;
// "too small": not zero, shown below 1E-999.
const Sum kReference[] = {
    // Binary floating point showed these as 0.0999999999999996, 0.00999999999999979, ...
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
    // The shown value is what the next step uses.
    {"1/3*3", "0.999999999999999"},
    {"1e15+1-1e15", "0"},
    {"2/3", "0.666666666666667"},
    {"0.1+0.2", "0.3"},
    {"0.1+0.2-0.3", "0"},
    // Sums of prices.
    {"19.99+5.01", "25"},
    {"1.10+2.20+3.30", "6.6"},
    {"4.35*100", "435"},
    {"1.15*3", "3.45"},
    {"0.07*100", "7"},
    {"39.99*3", "119.97"},
    {"100-99.99", "0.01"},
    {"9.95-9.94", "0.01"},
    {"2.675*100", "267.5"},
    {"0.1*3", "0.3"},
    {"1234.56+7890.12-0.68", "9124"},
    {"0.01+0.02+0.03+0.04+0.05+0.06+0.07+0.08+0.09-0.45", "0"},
    // Long typed numbers, half-even rounding and exponents at both ends of the range.
    {"12345678901234567890.5-12345678901234567890", "0.5"},
    {"0.1234567890123456789*1", "0.123456789012346"},
    {"1.0000000000000005*1", "1"},
    {"1.000000000000015*1", "1.00000000000002"},
    {"1.00000000000000050000001*1", "1"},
    {"99999999999999949999*1", "9.99999999999999E+19"},
    {"123456789012345678901234567890-123456789012345678901234567889", "1"},
    {"0.000000000000000000000000000001+1", "1"},
    {"1e999*1", "1E+999"},
    {"9.99999999999999e999*1", "9.99999999999999E+999"},
    {"1e999+1e999", "2E+999"},
    {"5e999+5e999", "too large"},
    {"9.999999999999995e999*1", "too large"},
    {"1e500*1e499", "1E+999"},
    {"1e500*1e500", "too large"},
    {"1e-999*1", "1E-999"},
    {"1e-999/2", "too small"},
    {"1.5e-999-1e-999", "too small"},
    {"1e-500*1e-499", "1E-999"},
    {"1e-500/1e500", "too small"},
    {"9.999999999999995e-1000*1", "1E-999"},
    {"1e-999/1e999", "too small"},
    // Negative zero is zero.
    {"-0*5", "0"},
    {"-0+0", "0"},
    {"0*-1", "0"},
    {"-5*0", "0"},
    {"-0.0-0", "0"},
    {"1e-999-1e-999", "0"},
    {"-1e-999*1", "-1E-999"},
    {"-1e-999/10", "too small"},
    {"-1e999*10", "too large"},
};

// The next number of a sum at `at`: a sign, digits and point, an exponent with its sign.
std::string_view NextNumber(std::string_view sum, std::size_t& at) {
    const std::size_t start = at;
    if (at < sum.size() && sum[at] == '-') ++at;
    while (at < sum.size() && sum.substr(at, 1).find_first_of("+-*/") != 0) {
        const bool exponent = sum[at] == 'e';
        ++at;
        if (exponent && at < sum.size() && (sum[at] == '-' || sum[at] == '+')) ++at;
    }
    return sum.substr(start, at - start);
}

std::string Outcome(const Number& number) {
    switch (number.range()) {
        case Number::Range::TooLarge:
            return "too large";
        case Number::Range::TooSmall:
            return "too small";
        case Number::Range::Within:
            break;
    }
    return NumberText(number);
}

// Left to right, as the window chains its equations.
std::string Worked(std::string_view sum) {
    std::size_t at = 0;
    Number total = LenientValue(NextNumber(sum, at));
    while (at < sum.size() && total.InRange()) {
        const char op = sum[at++];
        const Number next = LenientValue(NextNumber(sum, at));
        const Number result = op == '+'   ? total + next
                              : op == '-' ? total - next
                              : op == '*' ? total * next
                                          : total / next;
        total = result.InRange() ? ShownValue(result) : result;
    }
    return Outcome(total);
}

TEST(Number, WorksSumsAsTheReferenceDoes) {
    for (const Sum& sum : kReference) EXPECT_EQ(Worked(sum.typed), sum.shown) << sum.typed;
}

// The oracle of the fuzzer and the walks agrees with the reference on every sum it can type
// (those without an exponent).
TEST(Number, TheOracleAgreesWithTheReference) {
    for (const Sum& sum : kReference) {
        const std::string typed = sum.typed;
        if (typed.find('e') != std::string::npos) continue;
        testing_support::LeftToRight oracle(testing_support::LeftToRight::Mode::Advanced);
        for (char key : typed) oracle.Press(key);
        const auto expected = oracle.Answer();
        ASSERT_EQ(expected.kind, testing_support::LeftToRight::Expected::Kind::Value) << typed;
        EXPECT_EQ(expected.value, testing_support::ReadShown(sum.shown)) << typed;
    }
}

}  // namespace
}  // namespace calc
