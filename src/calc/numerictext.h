// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "number.h"

namespace calc {

// The only conversions between a control's text and a number: every number that a handler
// reads from a control or writes to one goes through them. They ignore the user's locale:
// "." is always the decimal point and there are no group separators or radix prefixes. (The
// renderer rewrites some texts as texts, never reading a number: a pasted number from the
// notation of the user's language into this one, a long value shortened to be spoken.)

// Reads the longest number at the start of the text, blanks, tabs and line feeds left out
// wherever they stand; no digit reads as 0. The digits are read exactly, however many there
// are; a number beyond the display form's range reads as a number out of range.
Number LenientValue(std::string_view text);

// Reads a text that is a number as a whole, apart from blanks and tabs around it.
std::optional<Number> StrictValue(std::string_view text);

// The strict reading, or the lenient one where the strict reading fails ("5x" reads as 5).
Number StrictOrLenientValue(std::string_view text);

// Whether a text that reads as zero is the start of a number still being typed: a sign, a
// decimal point, zeros after it, an exponent mark ("-", ".", "-0.", "0.00", "0e-"); not "0"
// itself, nor a blank or an empty text.
bool IsNumberBeingTyped(std::string_view text);

// Whether a text is no number, not even in part, nor the start of one ("nan", "(5)", "0x10");
// not a blank or empty text, which holds no value at all.
bool IsNoNumber(std::string_view text);

// What a text reads as where LenientValue stops before its end ("12.5%" reads as 12.5,
// "1.2.3" as 1.2, "5x" as 5); nothing where all of it is read, or where it holds no number.
std::optional<Number> ReadInPart(std::string_view text);
// Whether a text is a number but for the exponent still to be typed ("1e", "1e-").
bool IsExponentUnfinished(std::string_view text);

// The display form, rounded half to even to 15 significant digits: "42", "0.25", "-1.5", and
// exponent form outside 1E-04 <= |x| < 1E+15 ("1E+15", "1.5E-07", "1E-999"). Zero is "0". A
// number out of range has no display form and gives "0": callers refuse such results first.
std::string NumberText(const Number& value);

// The number that the display form of a value reads back as.
Number ShownValue(const Number& value);

}  // namespace calc
