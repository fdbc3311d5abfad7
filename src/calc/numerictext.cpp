// SPDX-License-Identifier: GPL-3.0-or-later
#include "numerictext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace calc {
namespace {

constexpr int kSignificantDigits = 15;
constexpr int kLargestExponent = 308;
constexpr std::string_view kLargestDigits = "179769313486231";  // of the largest double
// Far beyond any double, and with its digits and the sum in DecimalOrder inside 32 bits, so
// a reading does the same on every architecture.
constexpr std::int32_t kExponentLimit = 1'000'000'000;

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
    if (exponent > (kExponentLimit - digit) / 10) return kExponentLimit;
    return exponent * 10 + digit;
}

// Scans sign, digits, fraction and exponent from the start of the text. With skipBlanks,
// blanks, tabs and line feeds between the characters are passed over.
ScannedNumber Scan(std::string_view text, bool skipBlanks) {
    ScannedNumber number;
    std::size_t pos = 0;
    auto next = [&](std::size_t from) {
        while (skipBlanks && from < text.size() && IsBlank(text[from])) ++from;
        return from;
    };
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
    if (!number.HasDigits()) return number;
    number.end = pos;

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

// How many digits stand before the decimal point once written without exponent; tells an
// overflow from an underflow when a number is out of a double's range.
std::int64_t DecimalOrder(const ScannedNumber& number) {
    const auto firstInteger = number.integerDigits.find_first_not_of('0');
    if (firstInteger != std::string::npos) {
        return static_cast<std::int64_t>(number.integerDigits.size() - firstInteger) +
               number.exponent;
    }
    const auto firstFraction = number.fractionDigits.find_first_not_of('0');
    return number.exponent - static_cast<std::int64_t>(firstFraction);
}

double Value(const ScannedNumber& number) {
    if (!number.HasDigits()) return 0.0;
    std::string plain = number.integerDigits.empty() ? "0" : number.integerDigits;
    if (!number.fractionDigits.empty()) plain.append(".").append(number.fractionDigits);
    plain.append("e").append(std::to_string(number.exponent));

    double magnitude = 0.0;
    const auto [ptr, error] = std::from_chars(plain.data(), plain.data() + plain.size(), magnitude);
    if (error == std::errc::result_out_of_range) {
        magnitude = DecimalOrder(number) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return number.negative ? -magnitude : magnitude;
}

}  // namespace

double LenientValue(std::string_view text) { return Value(Scan(text, true)); }

std::optional<double> StrictValue(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    const ScannedNumber number = Scan(text, false);
    if (!number.HasDigits() || number.end != text.size()) return std::nullopt;
    return Value(number);
}

double StrictOrLenientValue(std::string_view text) {
    return StrictValue(text).value_or(LenientValue(text));
}

std::string NumberText(double value) {
    if (!std::isfinite(value) || value == 0.0) return "0";

    // "-d.dddddddddddddde-XX": the value rounded to 15 significant digits.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(buffer, result.ptr - buffer);
    const bool negative = scientific.front() == '-';
    const std::size_t mark = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, mark)) {
        if (IsDigit(c)) digits += c;
    }
    const int exponent = std::atoi(std::string(scientific.substr(mark + 1)).c_str());
    // Rounding up the largest doubles would give a text beyond a double: cut those instead.
    if (exponent == kLargestExponent && digits > kLargestDigits) digits = kLargestDigits;
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string text = negative ? "-" : "";
    if (exponent >= -4 && exponent < kSignificantDigits) {
        if (exponent < 0) {
            text.append("0.").append(-exponent - 1, '0').append(digits);
        } else {
            digits.resize(std::max<std::size_t>(digits.size(), exponent + 1), '0');
            text += digits.substr(0, exponent + 1);
            if (digits.size() > static_cast<std::size_t>(exponent) + 1) {
                text.append(".").append(digits, exponent + 1);
            }
        }
        return text;
    }
    text.append(digits, 0, 1);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    const std::string exponentDigits = std::to_string(std::abs(exponent));
    text.append(exponent < 0 ? "E-" : "E+");
    if (exponentDigits.size() < 2) text.append("0");
    return text.append(exponentDigits);
}

std::optional<double> ReadInPart(std::string_view text) {
    const ScannedNumber number = Scan(text, true);
    if (!number.HasDigits()) return std::nullopt;
    std::size_t rest = number.end;
    while (rest < text.size() && IsBlank(text[rest])) ++rest;
    if (rest == text.size()) return std::nullopt;
    return Value(number);
}

bool IsExponentUnfinished(std::string_view text) {
    const ScannedNumber number = Scan(text, false);
    if (!number.HasDigits()) return false;
    const std::string_view rest = text.substr(number.end);
    return rest == "e" || rest == "E" || rest == "e+" || rest == "e-" || rest == "E+" ||
           rest == "E-";
}

bool IsNumberBeingTyped(std::string_view text) {
    // A whole number too small for a double ("1e-400") is typed on, as its exponent may be.
    const ScannedNumber whole = Scan(text, false);
    if (whole.end == text.size() && whole.HasDigits() &&
        (whole.integerDigits + whole.fractionDigits).find_first_not_of('0') != std::string::npos) {
        return Value(whole) == 0;
    }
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

}  // namespace calc
