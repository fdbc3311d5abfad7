// SPDX-License-Identifier: GPL-3.0-or-later
#include "number.h"

#include <cmath>
#include <utility>

namespace calc {
namespace {

using boost::multiprecision::cpp_int;

// Every call passes an exponent of zero or more, since a negative one is negated first. The cast
// to unsigned relies on that.
cpp_int PowerOfTen(std::int64_t exponent) {
    return boost::multiprecision::pow(cpp_int(10), static_cast<unsigned>(exponent));
}

// Whether numerator / denominator (both positive) is at least ten to `exponent`.
bool AtLeastPowerOfTen(const cpp_int& numerator, const cpp_int& denominator,
                       std::int64_t exponent) {
    // A non-negative exponent multiplies the denominator; a negative one moves the power onto the
    // numerator, so no fraction is ever built. For 450/3 and exponent 2, 450 >= 3 * 100 holds, so
    // 150 is at least 100.
    if (exponent >= 0) return numerator >= denominator * PowerOfTen(exponent);
    return numerator * PowerOfTen(-exponent) >= denominator;
}

}  // namespace

// The rational value stays zero. Only the range and the sign are kept, and every operation reads
// those two.
Number Number::OutOfRange(Range range, bool negative) {
    Number number;
    number.range_ = range;
    number.negativeOutOfRange_ = negative;
    return number;
}

// The test uses the exponent after rounding, so a value whose 15 digits round up past
// 9.99999999999999E+999 counts as too large. Zero skips the rounding and stays within range.
Number Number::Checked(Rational value) {
    Number number;
    number.value_ = std::move(value);
    if (number.value_ == 0) return number;
    const int exponent = number.RoundedToDisplay().exponent;
    if (exponent > kLargestExponent) return OutOfRange(Range::TooLarge, number.Negative());
    if (exponent < -kLargestExponent) return OutOfRange(Range::TooSmall, number.Negative());
    return number;
}

// Trace "001200" with exponent -1: first is 2 and last is 3, so the exponent becomes 1 and the
// digits become "12". The order is 3, and the value is 12 * 10 = 120.
Number Number::FromDecimal(bool negative, std::string_view digits, std::int64_t exponent) {
    const auto first = digits.find_first_not_of('0');
    // No digits, or only zeros, gives zero, and the sign is dropped.
    if (first == std::string_view::npos) return Number();
    const auto last = digits.find_last_not_of('0');
    exponent += static_cast<std::int64_t>(digits.size() - last - 1);
    digits = digits.substr(first, last - first + 1);
    // The size lies between ten to order - 1 and ten to order; rounding may reach the latter.
    const std::int64_t order = static_cast<std::int64_t>(digits.size()) + exponent;
    // Rounding can raise the first digit's exponent, order - 1, by one at most. Beyond 999 it is
    // surely too large, and at 999 exactly, Checked decides. Below -999 no rounding can bring the
    // value back.
    if (order - 1 > kLargestExponent) return OutOfRange(Range::TooLarge, negative);
    if (order < -kLargestExponent) return OutOfRange(Range::TooSmall, negative);

    cpp_int whole{std::string(digits)};
    if (negative) whole = -whole;
    if (exponent >= 0) return Checked(Rational(whole * PowerOfTen(exponent)));
    return Checked(Rational(whole, PowerOfTen(-exponent)));
}

// Out of range, the stored value is zero, so the sign comes from the flag instead.
bool Number::Negative() const { return InRange() ? value_ < 0 : negativeOutOfRange_; }

Number::Rounded Number::RoundedToDisplay() const {
    Rounded rounded;
    if (!InRange() || value_ == 0) {
        rounded.digits = "0";
        return rounded;
    }
    rounded.negative = value_ < 0;
    const cpp_int numerator = boost::multiprecision::abs(boost::multiprecision::numerator(value_));
    const cpp_int denominator = boost::multiprecision::denominator(value_);

    // The exponent of the first digit: estimated from the bit lengths, then made exact.
    const double bits = static_cast<double>(boost::multiprecision::msb(numerator)) -
                        static_cast<double>(boost::multiprecision::msb(denominator));
    // The bit lengths give an estimate that can be off by one. The two loops then fix it so that
    // ten to the exponent is at most the value, and ten to the next exponent is above it.
    auto exponent = static_cast<std::int64_t>(std::floor(bits * std::log10(2.0)));
    while (!AtLeastPowerOfTen(numerator, denominator, exponent)) --exponent;
    while (AtLeastPowerOfTen(numerator, denominator, exponent + 1)) ++exponent;

    // The 15 leading digits as a whole number, rounded half to even.
    const std::int64_t shift = kSignificantDigits - 1 - exponent;
    // Scaling the number up or down leaves exactly 15 digits before the point. For 1/3 the
    // exponent is -1 and the shift is 15, so the leading digits are 10^15 / 3 = 333333333333333.
    // The doubled remainder, 2, is below 3, so no rounding up happens.
    const cpp_int scaledNumerator = shift > 0 ? numerator * PowerOfTen(shift) : numerator;
    const cpp_int scaledDenominator = shift < 0 ? denominator * PowerOfTen(-shift) : denominator;
    cpp_int leading = scaledNumerator / scaledDenominator;
    const cpp_int twiceRest = (scaledNumerator % scaledDenominator) * 2;
    // A rest above one half rounds up, and a rest of exactly one half rounds up only from an odd
    // last digit.
    if (twiceRest > scaledDenominator || (twiceRest == scaledDenominator && (leading & 1) != 0)) {
        ++leading;
    }
    // Rounding 999999999999999.7 reaches 10^15, which has 16 digits. Dividing by 10 and raising
    // the exponent gives "1" at the next power.
    if (leading == PowerOfTen(kSignificantDigits)) {
        leading /= 10;
        ++exponent;
    }
    rounded.digits = leading.str();
    // The leading digits are at least 10^14, so a nonzero digit always remains to stop the erase.
    rounded.digits.erase(rounded.digits.find_last_not_of('0') + 1);
    rounded.exponent = static_cast<int>(exponent);
    return rounded;
}

namespace {

bool TooLarge(const Number& n) { return n.range() == Number::Range::TooLarge; }

// The range of a result with an operand out of range: too large where either is.
Number::Range OutOfRangeOf(const Number& a, const Number& b) {
    // Too large wins, so that a product of a too large number and a too small one is treated as
    // too large.
    return TooLarge(a) || TooLarge(b) ? Number::Range::TooLarge : Number::Range::TooSmall;
}

}  // namespace

Number operator+(const Number& a, const Number& b) {
    if (!a.InRange() || !b.InRange()) {
        // The sign of the result is the sign of the first operand out of range.
        return Number::OutOfRange(OutOfRangeOf(a, b), a.InRange() ? b.Negative() : a.Negative());
    }
    return Number::Checked(a.value_ + b.value_);
}

// Going through negation and addition, subtraction inherits addition's out-of-range rules.
Number operator-(const Number& a, const Number& b) { return a + -b; }

Number operator*(const Number& a, const Number& b) {
    if (!a.InRange() || !b.InRange()) {
        // The sign is negative exactly when the signs of the two operands differ.
        return Number::OutOfRange(OutOfRangeOf(a, b), a.Negative() != b.Negative());
    }
    return Number::Checked(a.value_ * b.value_);
}

Number operator/(const Number& a, const Number& b) {
    // A zero divisor is caught before the exact rational division is reached.
    if (b.InRange() && b.value_ == 0)
        return Number::OutOfRange(Number::Range::TooLarge, a.Negative());
    if (!a.InRange() || !b.InRange()) {
        // A divisor out of range turns the quotient the other way out of it.
        const bool large = TooLarge(a) || (a.InRange() && b.range() == Number::Range::TooSmall);
        return Number::OutOfRange(large ? Number::Range::TooLarge : Number::Range::TooSmall,
                                  a.Negative() != b.Negative());
    }
    return Number::Checked(a.value_ / b.value_);
}

// Negating cannot change the size of a number, so the value needs no Checked.
Number Number::operator-() const {
    if (!InRange()) return OutOfRange(range_, !negativeOutOfRange_);
    Number negated;
    negated.value_ = -value_;
    return negated;
}

std::weak_ordering operator<=>(const Number& a, const Number& b) {
    // Too large on either side: -1 or +1 beyond all else; then value, and a number too small
    // just off zero on its side.
    auto beyond = [](const Number& n) {
        if (n.range() != Number::Range::TooLarge) return 0;
        return n.Negative() ? -1 : 1;
    };
    // Any too large operand decides the order by its sign alone. Two positive ones compare equal.
    if (beyond(a) != 0 || beyond(b) != 0) return beyond(a) <=> beyond(b);
    const Number::Rational zero;
    const Number::Rational& valueA = a.InRange() ? a.value_ : zero;
    const Number::Rational& valueB = b.InRange() ? b.value_ : zero;
    if (valueA < valueB) return std::weak_ordering::less;
    if (valueB < valueA) return std::weak_ordering::greater;
    // A positive too small number and 0 have equal values here, so it compares greater than 0 but
    // less than 1E-999.
    auto offZero = [](const Number& n) {
        if (n.InRange()) return 0;
        return n.Negative() ? -1 : 1;
    };
    return offZero(a) <=> offZero(b);
}

}  // namespace calc
