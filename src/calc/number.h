// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// A number of the calculator, held exactly as a fraction of whole numbers: a typed decimal is
// its digits as written, and each operation on two numbers is exact. Only the display form
// rounds (to 15 significant digits), so an answer carries the rounding that it shows.
//
// Its range is that of the display form: from 1E-999 to 9.99999999999999E+999 in size once
// rounded to 15 digits. A number beyond it, typed or computed, is held as too large or too
// small (with its sign), and any operation on it gives a number out of range again.
class Number {
  public:
    enum class Range { Within, TooLarge, TooSmall };
    static constexpr int kSignificantDigits = 15;
    static constexpr int kLargestExponent = 999;  // of the display form, in either direction

    // The value rounded half to even to 15 significant digits: digits, without trailing zeros
    // ("0" for zero), times ten to exponent, the exponent of the first digit.
    struct Rounded {
        bool negative = false;
        std::string digits;
        int exponent = 0;
    };

    Number() = default;
    Number(int whole) : value_(whole) {}  // NOLINT: 0, 1 and -1 are numbers as they stand

    // The decimal digits (no sign, no point) times ten to `exponent`, exactly. A number whose
    // size lies far beyond the range is known as such before it is built, so that a typed
    // "1e999999999" costs no more than "1e9".
    static Number FromDecimal(bool negative, std::string_view digits, std::int64_t exponent);

    Range range() const { return range_; }
    bool InRange() const { return range_ == Range::Within; }
    // Of a number within range; zero for one out of range.
    Rounded RoundedToDisplay() const;

    friend Number operator+(const Number& a, const Number& b);
    friend Number operator-(const Number& a, const Number& b);
    friend Number operator*(const Number& a, const Number& b);
    // A zero divisor gives a number too large: callers never divide by zero.
    friend Number operator/(const Number& a, const Number& b);
    Number operator-() const;

    // Out of range, a number too large lies beyond every number within, and one too small
    // between zero and every number within of its sign.
    friend std::weak_ordering operator<=>(const Number& a, const Number& b);
    friend bool operator==(const Number& a, const Number& b) { return (a <=> b) == 0; }

  private:
    using Rational = boost::multiprecision::cpp_rational;
    static Number OutOfRange(Range range, bool negative);
    static Number Checked(Rational value);
    bool Negative() const;

    Range range_ = Range::Within;
    bool negativeOutOfRange_ = false;
    Rational value_;
};

}  // namespace calc
