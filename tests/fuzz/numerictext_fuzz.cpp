// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a text through both readers, and through NumberText and back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "numerictext.h"

namespace {

void Require(bool promise) {
    if (!promise) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const calc::Number lenient = calc::LenientValue(text);
    if (const auto strict = calc::StrictValue(text)) {
        Require(*strict == lenient && strict->range() == lenient.range());
    }

    std::string withoutBlanks;
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n') withoutBlanks += c;
    }
    const calc::Number unblanked = calc::LenientValue(withoutBlanks);
    Require(unblanked == lenient && unblanked.range() == lenient.range());

    // The display form reads back as itself, keeps the sign and never rounds a number to 0.
    const std::string shown = calc::NumberText(lenient);
    Require(shown != "-0");
    const auto back = calc::StrictValue(shown);
    Require(back.has_value() && *back == calc::LenientValue(shown) && back->InRange());
    Require(calc::NumberText(*back) == shown);
    if (lenient.InRange()) {
        Require((*back < 0) == (lenient < 0) && (*back == 0) == (lenient == 0));
        Require(calc::ShownValue(lenient) == *back);
    } else {
        Require(shown == "0");
    }
    return 0;
}
