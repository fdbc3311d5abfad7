// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace platform {
class TextBox;
}

namespace calc {

class FrmCalc;

// A value still to be given: the "0" of a value box that an operator key moved on to, which
// the person has not typed ("6*" is 6 and an operator, not 6 × 0). An answer on it has none
// yet, so that nothing goes on from it unmarked, until a number is typed or put in there; a
// "0" typed is given ("6*0" is 0).

// An operator moved on to `box` for the next number: nothing is typed there yet, and, where an
// operator key did, a "0" there is a value still to be given.
void MovedOnTo(FrmCalc& form, const platform::TextBox& box, bool byKey);
// A key that goes into `box` (or is refused there) is typed in it; a digit or a point gives
// its value.
void TypedIn(FrmCalc& form, const platform::TextBox& box, std::string_view key);
// A number put into `box` at once gives its value, a "0" too.
void GiveValue(FrmCalc& form, const platform::TextBox& box);
// The text of `box` changed: a number there, or any text but what a value still to be given
// holds ("0", a sign alone, nothing), gives its value.
void SettleValueGiven(FrmCalc& form, const platform::TextBox& box);
// Why an answer on `operand` has none yet: empty where its value is given.
std::string ValueToBeGiven(const FrmCalc& form, const platform::TextBox& operand);

}  // namespace calc
