// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a text through both readers, and any eight of them as a double through
// NumberText.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "numerictext.h"

namespace {

void Require(bool promise) {
    if (!promise) std::abort();
}

bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double lenient = calc::LenientValue(text);
    Require(!std::isnan(lenient));
    if (const auto strict = calc::StrictValue(text)) Require(SameValue(*strict, lenient));

    std::string withoutBlanks;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') withoutBlanks += c;
    }
    Require(SameValue(calc::LenientValue(withoutBlanks), lenient));

    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        const std::string shown = calc::NumberText(value);
        Require(shown.find("inf") == std::string::npos && shown.find("nan") == std::string::npos);
        Require(shown != "-0");
        const auto back = calc::StrictValue(shown);
        Require(back.has_value() && *back == calc::LenientValue(shown));
        if (std::isfinite(value)) {
            // Rounded to 15 significant digits: within half a unit of the 15th digit, plus the
            // half ulp of reading the text back (an exact tie such as 1.000152587890625 is
            // half a unit off before it is read).
            Require(
                std::fabs(*back - value) <=
                std::max(std::fabs(value) * 5.3e-15, std::numeric_limits<double>::denorm_min()));
        }
    }
    return 0;
}
