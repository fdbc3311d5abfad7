// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerictext.h"

#include <gtest/gtest.h>

#include <string>

namespace calc {
namespace {

// What a number reads as: its display form, or which way it is out of range.
std::string Shown(const Number& number) {
    // The sign is taken from the number, so an out-of-range negative reads as "-too large"; a
    // value within range takes its sign from NumberText instead.
    const std::string sign = number < 0 ? "-" : "";
    switch (number.range()) {
        case Number::Range::TooLarge:
            return sign + "too large";
        case Number::Range::TooSmall:
            return sign + "too small";
        case Number::Range::Within:
            break;
    }
    // NumberText writes "0" for a value out of range, so only a value within range reaches it
    // here.
    return NumberText(number);
}

struct Reading {
    std::string text;
    const char* shown;
};

// The longest number at the start is kept, skipping whitespace even inside it ("1\t2\n3" is 123),
// and 0 comes back when no digit starts the text. Reading stops at the first character that cannot
// continue: "1.2.3" is 1.2, "1,5" is 1, and an exponent mark with no digits after it ("1e+",
// "2e-x") is dropped.
TEST(LenientValue, ReadsTheNumberAtTheStart) {
    // The bottom rows place the range limits: 1e999 and 1e-400 are shown, while 1e1000 and 1e-1000
    // are out of range on either side.
    const Reading cases[] = {
        {"", "0"},
        {"-", "0"},
        {".", "0"},
        {"abc", "0"},
        {"0.", "0"},
        {"0.000", "0"},
        {"5abc", "5"},
        {"-2.5E3", "-2500"},
        {"-2.5e+3", "-2500"},
        {"  42  ", "42"},
        {"1 2", "12"},
        {"1\t2\n3", "123"},
        {"- 4", "-4"},
        {"+7", "7"},
        {".5", "0.5"},
        {"5.", "5"},
        {"1e", "1"},
        {"1e+", "1"},
        {"2e-x", "2"},
        {"1.2.3", "1.2"},
        {"--5", "0"},
        {"0x10", "0"},
        {"1,5", "1"},
        {"1e999", "1E+999"},
        {"-1e999", "-1E+999"},
        {"1e-400", "1E-400"},
        {"1e-320", "1E-320"},
        {"e5", "0"},
        {"-0", "0"},
        {"1e1000", "too large"},
        {"-1e1000", "-too large"},
        {"1e-1000", "too small"},
        {"-1e-1000", "-too small"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(LenientValue(c.text)), c.shown) << '"' << c.text << '"';
}

// 999 nines is just below 1e999 and rounds to it at fifteen digits; a thousandth nine passes the
// top.
TEST(LenientValue, DigitsBeyondAnExponentsRangeDoNotOverflowTheReader) {
    EXPECT_EQ(Shown(LenientValue("1e99999999999999999999")), "too large");
    EXPECT_EQ(Shown(LenientValue("1e-99999999999999999999")), "too small");
    EXPECT_EQ(Shown(LenientValue(std::string(1000, '9'))), "too large");
    EXPECT_EQ(Shown(LenientValue(std::string(999, '9'))), "1E+999");  // rounds up to it
    EXPECT_EQ(Shown(LenientValue("0." + std::string(400, '0') + "1")), "1E-401");
}

// The exponent is held at a limit while it is read; each digit around that limit is read
// without leaving a 32-bit exponent, as on i386 and armhf (the sanitizer build checks this).
TEST(LenientValue, ExponentDigitsAroundTheReadersLimit) {
    // The exponents straddle 10^9 and 2^31, the first value a signed 32-bit int cannot hold. In
    // the last row the point's shift (1501 places down) and the typed exponent (1500 up) are
    // summed before the range is judged, giving 0.1.
    const Reading cases[] = {
        {"1e999999999", "too large"},
        {"1e1000000000", "too large"},
        {"1e1000000001", "too large"},
        {"1e9999999999", "too large"},
        {"1e2147483647", "too large"},
        {"1e2147483648", "too large"},
        {"1e-999999999", "too small"},
        {"1e-1000000001", "too small"},
        {"1e-9999999999", "too small"},
        {"-1e9999999999", "-too large"},
        {"0.5e-9999999999", "too small"},
        {"1e0000000000308", "1E+308"},
        // Leading zeros count for nothing when telling too large from too small.
        {std::string(400, '0') + "1e-1330", "too small"},
        {std::string(400, '0') + "1e-999", "1E-999"},
        {"0." + std::string(1500, '0') + "1e1500", "0.1"},
    };
    // Every text here is a whole number, so the strict reader must accept it and agree with the
    // lenient one.
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(LenientValue(c.text)), c.shown) << '"' << c.text << '"';
        ASSERT_TRUE(StrictValue(c.text).has_value()) << '"' << c.text << '"';
        EXPECT_EQ(Shown(*StrictValue(c.text)), c.shown) << '"' << c.text << '"';
    }
}

// Spaces around the number and a bare point at either end pass; anything left over, or no digit at
// all, makes the reading fail.
TEST(StrictValue, AcceptsOnlyAWholeNumber) {
    const struct {
        const char* text;
        const char* shown;  // nullptr: the reading fails
    } cases[] = {
        {" 42 ", "42"},  {"-2.5", "-2.5"}, {"+1E3", "1000"},  {".5", "0.5"},
        {"5.", "5"},     {"0", "0"},       {"5x", nullptr},   {"1 2", nullptr},
        {"", nullptr},   {" ", nullptr},   {"-", nullptr},    {".", nullptr},
        {"1e", nullptr}, {"1,5", nullptr}, {"0x1F", nullptr}, {"$5", nullptr},
    };
    for (const auto& c : cases) {
        const auto value = StrictValue(c.text);
        EXPECT_EQ(value.has_value(), c.shown != nullptr) << '"' << c.text << '"';
        if (value && c.shown) {
            EXPECT_EQ(NumberText(*value), c.shown) << '"' << c.text << '"';
        }
    }
}

TEST(StrictOrLenientValue, FallsBackToTheLenientReading) {
    EXPECT_EQ(StrictOrLenientValue("5x"), 5);
    EXPECT_EQ(StrictOrLenientValue("1 2"), 12);
    EXPECT_EQ(StrictOrLenientValue("-3"), -3);
}

// At most fifteen significant digits, with trailing zeros dropped: 2/3 rounds its fifteenth digit
// up to 7, and 0.1 + 0.2 shows 0.3. Negative zero loses its sign.
TEST(NumberText, WritesTheShortestPlainForm) {
    const struct {
        Number value;
        const char* text;
    } cases[] = {
        {42, "42"},
        {LenientValue("-0.25"), "-0.25"},
        {Number(2) / 4, "0.5"},
        {0, "0"},
        {-Number(0), "0"},
        {Number(1) / 3, "0.333333333333333"},
        {Number(2) / 3, "0.666666666666667"},
        {LenientValue("0.1") + LenientValue("0.2"), "0.3"},
        {LenientValue("1234567.5"), "1234567.5"},
        {999999, "999999"},
        {LenientValue("999999999999999"), "999999999999999"},
        {LenientValue("0.0001"), "0.0001"},
        {LenientValue("-0.00012345"), "-0.00012345"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.text;
}

// 999999999999999.9 rounds to a sixteen-digit 1000000000000000 and so switches form;
// 9.999999999999995e-1000 rounds up to 1E-999 and lands inside the range.
TEST(NumberText, SwitchesToExponentFormOutsideTheFifteenDigitRange) {
    const Reading cases[] = {
        {"1e15", "1E+15"},
        {"999999999999999.9", "1E+15"},  // rounds up into the next decade
        {"-1.5e16", "-1.5E+16"},
        {"1.5e-7", "1.5E-07"},
        {"0.00001", "1E-05"},
        {"1e301", "1E+301"},
        {"9.99999999999999e999", "9.99999999999999E+999"},
        {"-9.999999999999994999e999", "-9.99999999999999E+999"},
        {"1e-999", "1E-999"},
        {"9.999999999999995e-1000", "1E-999"},  // rounds up into the range
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(LenientValue(c.text)), c.shown) << c.text;
}

// A tie at the sixteenth significant digit goes to the even side: 0.1234567890123445 keeps its 4,
// while 1.000000000000015 raises its odd 1 to 2. A nonzero digit past the tie, as in the third
// row, rounds up.
TEST(NumberText, RoundsHalfToEven) {
    const Reading cases[] = {
        {"1.00000000000000500", "1"},
        {"1.000000000000015", "1.00000000000002"},
        {"1.0000000000000050000000000000001", "1.00000000000001"},
        {"-2.5000000000000005", "-2.5"},
        {"0.1234567890123445", "0.123456789012344"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(LenientValue(c.text)), c.shown) << c.text;
}

// A value that only rounds past the top, like 9.999999999999995e999, is out of range too.
TEST(NumberText, NeverWritesANumberOutOfRange) {
    for (const char* text : {"1e1000", "-1e1000", "1e-1000", "-1e-5000", "9.999999999999995e999"}) {
        EXPECT_EQ(NumberText(LenientValue(text)), "0") << text;
        EXPECT_FALSE(LenientValue(text).InRange()) << text;
    }
}

// Exponents from -1010 to 1010 in steps of 7 cross both range limits and the switch between plain
// and exponent form. Out-of-range values are skipped, since their text is "0".
TEST(NumberText, ReadsBackAsTheValueItShows) {
    for (int exponent = -1010; exponent <= 1010; exponent += 7) {
        for (const char* mantissa : {"1", "1.23456789012345678", "9.99999999999999", "5.5",
                                     "4.285714285714285714285714", "9.9999999999999951"}) {
            for (const char* sign : {"", "-"}) {
                const std::string typed =
                    std::string(sign) + mantissa + "e" + std::to_string(exponent);
                const Number x = LenientValue(typed);
                if (!x.InRange()) continue;
                const std::string text = NumberText(x);
                // The shown text must read back, strictly or leniently, as a number that writes
                // the same text, and ShownValue of the original must be exactly that number.
                EXPECT_EQ(NumberText(LenientValue(text)), text) << typed;
                ASSERT_TRUE(StrictValue(text).has_value()) << text;
                EXPECT_EQ(*StrictValue(text), LenientValue(text)) << text;
                EXPECT_EQ(ShownValue(x), LenientValue(text)) << typed;
                EXPECT_EQ(x < 0, *sign == '-') << typed;
            }
        }
    }
}

// Every text taken as still being typed reads as zero so far. Any text with a nonzero digit, such
// as "1e-400", is not, nor are "0", "00" or text with a letter, a space, or a repeated point or
// sign.
TEST(NumberText, TheStartOfANumberIsKnownAsSuch) {
    for (const char* typing :
         {"-", "+", ".", "-.", "0.", "-0", "0.000", ".00", "0e", "0e-", "-0.0E+00", "+."}) {
        EXPECT_TRUE(IsNumberBeingTyped(typing)) << typing;
    }
    for (const char* other : {"",       "0",         " ",
                              "00",     "-00",       "a",
                              "-a",     "e",         "-e",
                              "0x",     "- ",        "0.0.",
                              "--",     "5",         "1e-",
                              "1e-3",   "1e-400x",   "1e-400 ",
                              "1e-400", "-2.5E-999", "0.001e-99999999999999999999"}) {
        EXPECT_FALSE(IsNumberBeingTyped(other)) << other;
    }
}

}  // namespace
}  // namespace calc
