// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "frmcalc.h"

// What a key typed into a value box means for the number in it.
namespace calc {

bool IsSign(std::string_view key);
bool IsDigitOrPoint(std::string_view key);

// Whether "+" or "-" typed here is a number's sign rather than an operator (see the source).
bool SignBeginsNumber(std::string_view key, const TextBox& box, bool zeroToBeGiven, bool movedOnTo);

// The box's text with a key typed over its selection.
std::string TypedOver(const TextBox& box, std::string_view key);

// Whether a point typed would be its number's second.
bool MakesSecondPoint(const TextBox& box);

// Whether a zero typed would join a leading zero ("00", "-00").
bool MakesLeadingZeros(const TextBox& box, std::string_view key);

// A key that answers a refusal: it mends the box (Backspace, Delete), moves its caret or
// selection, or clears the sum (Escape).
bool AnswersRefusal(std::string_view key);

// The group's button that a typed key names; null for any other key.
OptionButton* OperatorOf(const OperatorGroup& group, std::string_view key);

}  // namespace calc
