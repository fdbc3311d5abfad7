// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerictext.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace calc {
namespace {

// Using the same constant keeps the display's switch to exponent form in step with Number's
// rounding.
constexpr int kSignificantDigits = Number::kSignificantDigits;
// Far beyond the range of a number, and inside 32 bits, so that a reading does the same on
// every architecture.
constexpr std::int32_t kExponentLimit = 1'000'000'000;

// The digits are kept as typed, leading zeros included. An end of 0 together with no digits means
// that nothing was read.
struct ScannedNumber {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    std::int32_t exponent = 0;
    std::size_t end = 0;  // one past the last character that belongs to the number

    bool HasDigits() const { return !integerDigits.empty() || !fractionDigits.empty(); }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The exponent with one more digit, held at the limit before it could leave its type.
std::int32_t AppendExponentDigit(std::int32_t exponent, int digit) {
    // The check keeps exponent * 10 + digit at or below the limit. For 100000000 and 5, the result
    // would be 1000000005, so the limit is returned instead.
    if (exponent > (kExponentLimit - digit) / 10) return kExponentLimit;
    return exponent * 10 + digit;
}

// Scans sign, digits, fraction and exponent from the start of the text. With skipBlanks,
// blanks, tabs and line feeds between the characters are passed over.
ScannedNumber Scan(std::string_view text, bool skipBlanks) {
    ScannedNumber number;
    std::size_t pos = 0;
    // Without skipBlanks, this lambda returns its argument unchanged.
    auto next = [&](std::size_t from) {
        while (skipBlanks && from < text.size() && IsBlank(text[from])) ++from;
        return from;
    };
    // A position past the end reads as '\0', so every character test fails there.
    auto at = [&](std::size_t p) { return p < text.size() ? text[p] : '\0'; };

    pos = next(pos);
    if (at(pos) == '+' || at(pos) == '-') {
        number.negative = at(pos) == '-';
        pos = next(pos + 1);
    }
    for (; IsDigit(at(pos)); pos = next(pos + 1)) number.integerDigits += at(pos);
    if (at(pos) == '.') {
        pos = next(pos + 1);
        for (; IsDigit(at(pos)); pos = next(pos + 1)) number.fractionDigits += at(pos);
    }
    // A sign alone or a point alone is no number, and end stays 0.
    if (!number.HasDigits()) return number;
    number.end = pos;

    // The exponent counts only when a digit follows it. In "12e+", end stays after "2", which is
    // what IsExponentUnfinished relies on.
    if (at(pos) == 'e' || at(pos) == 'E') {
        std::size_t p = next(pos + 1);
        bool negativeExponent = false;
        if (at(p) == '+' || at(p) == '-') {
            negativeExponent = at(p) == '-';
            p = next(p + 1);
        }
        if (IsDigit(at(p))) {
            std::int32_t exponent = 0;
            for (; IsDigit(at(p)); p = next(p + 1)) {
                exponent = AppendExponentDigit(exponent, at(p) - '0');
            }
            number.exponent = negativeExponent ? -exponent : exponent;
            number.end = p;
        }
    }
    return number;
}

// Each fraction digit lowers the exponent by one. "1.25e2" becomes the digits "125" times 10^0,
// which is 125. The widening to 64 bits happens before the subtraction.
Number Value(const ScannedNumber& number) {
    if (!number.HasDigits()) return Number();
    return Number::FromDecimal(
        number.negative, number.integerDigits + number.fractionDigits,
        std::int64_t{number.exponent} - static_cast<std::int64_t>(number.fractionDigits.size()));
}

}  // namespace

// Blanks anywhere are skipped, and text after the number is ignored. "1 2x" reads 12, and text
// without digits reads 0.
Number LenientValue(std::string_view text) { return Value(Scan(text, true)); }

// Only spaces and tabs at the ends are trimmed, and the rest must be one number with no inner
// blanks. "12e" fails because the scan ends before the "e".
std::optional<Number> StrictValue(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    const ScannedNumber number = Scan(text, false);
    if (!number.HasDigits() || number.end != text.size()) return std::nullopt;
    return Value(number);
}

Number StrictOrLenientValue(std::string_view text) {
    return StrictValue(text).value_or(LenientValue(text));
}

// For 0.00012345 the exponent is -4, giving "0." then three zeros then "12345". The digits "12345"
// with exponent 3 give "1234.5".
std::string NumberText(const Number& value) {
    const Number::Rounded rounded = value.RoundedToDisplay();
    if (rounded.digits == "0") return "0";
    const bool negative = rounded.negative;
    const int exponent = rounded.exponent;
    std::string digits = rounded.digits;

    std::string text = negative ? "-" : "";
    if (exponent >= -4 && exponent < kSignificantDigits) {
        if (exponent < 0) {
            text.append("0.").append(-exponent - 1, '0').append(digits);
        } else {
            // The digits "12" with exponent 4 are padded to "12000".
            digits.resize(std::max<std::size_t>(digits.size(), exponent + 1), '0');
            text += digits.substr(0, exponent + 1);
            if (digits.size() > static_cast<std::size_t>(exponent) + 1) {
                text.append(".").append(digits, exponent + 1);
            }
        }
        return text;
    }
    // Exponents of 15 or more, or below -4, are written as a mantissa and an exponent of at least
    // two digits. 1.2E+15 and 1E-05 are examples.
    text.append(digits, 0, 1);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    text.append(exponent < 0 ? "E-" : "E+");
    if (exponentDigits.size() < 2) text.append("0");
    return text.append(exponentDigits);
}

// Reading back its own text gives the value that the display shows, rounding included.
Number ShownValue(const Number& value) { return LenientValue(NumberText(value)); }

// A value is returned only when something other than blanks follows the number. "12abc" gives 12,
// while "12" and "abc" give nothing.
std::optional<Number> ReadInPart(std::string_view text) {
    const ScannedNumber number = Scan(text, true);
    if (!number.HasDigits()) return std::nullopt;
    std::size_t rest = number.end;
    while (rest < text.size() && IsBlank(text[rest])) ++rest;
    if (rest == text.size()) return std::nullopt;
    return Value(number);
}

// No blanks are skipped. "3.5E-" counts as unfinished, but "12e5" does not, since the scan took
// its exponent, and neither does "12 e".
bool IsExponentUnfinished(std::string_view text) {
    const ScannedNumber number = Scan(text, false);
    if (!number.HasDigits()) return false;
    const std::string_view rest = text.substr(number.end);
    return rest == "e" || rest == "E" || rest == "e+" || rest == "e-" || rest == "E+" ||
           rest == "E-";
}

// This accepts a sign alone, or a mantissa of at most one leading "0" and a point followed by
// zeros, with an optional exponent. "0.", "-.0" and "0e+" pass; "0", "00", "5" and "" do not.
bool IsNumberBeingTyped(std::string_view text) {
    std::size_t at = 0;
    auto next = [&](std::string_view any) {
        if (at < text.size() && any.find(text[at]) != std::string_view::npos) return ++at, true;
        return false;
    };
    const bool sign = next("+-");
    if (at == text.size()) return sign;  // a sign alone
    const std::size_t mantissa = at;
    next("0");
    if (next(".")) {
        while (next("0")) {
        }
    }
    if (at == mantissa) return false;  // no digit and no point where the number begins
    if (next("eE")) {
        next("+-");
        while (next("0123456789")) {
        }
    }
    return at == text.size() && text != "0";
}

// Non-blank text that reads as 0 leniently, has no strict reading, and is not a zero being typed.
// "abc" and "x5" qualify, while "0." has the strict reading 0, and "5x" reads as 5.
bool IsNoNumber(std::string_view text) {
    const bool blank = text.find_first_not_of(" \t\n") == std::string_view::npos;
    return !blank && LenientValue(text) == 0 && !StrictValue(text) && !IsNumberBeingTyped(text);
}

}  // namespace calc
