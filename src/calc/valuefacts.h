// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "control.h"
#include "number.h"

namespace calc {

// What a number shown in a value box or an answer is, wherever it goes next: whether it may
// be used as a value at all, and what it rests on that is not all it seems. Every command that
// takes a number from a control (the equations, the upload, the Simple mode chain, M+ and M-,
// MR, Sto) asks FactsOf, and writes what it carries with the marks below.
struct ValueFacts {
    Number number;
    // A value box: what the start of its text reads as, where only that is read ("12.5" for
    // "12.5%"), but for a number still being typed.
    std::optional<Number> readAs;
    std::string mark;  // a value box's own mark (shown as TextBox::Footnote)
    std::string note;  // an answer's: what it was computed from (shown as Label::Dotted)
    // An answer kept from before: why (shown as Label::Struck); a value box holding the number of
    // one (pasted from a copy of it, which carries the reason as the box's mark): the same.
    std::string kept;

    // An answer kept from before is no operand: it stands for no value of the sum.
    bool Usable() const { return kept.empty(); }
    // It rests on a value read only in part: its own text, a number carried from one, or an
    // answer computed from one. A box's other marks (what a paste that reads two ways was)
    // say how its number was read, and that number is all the sum uses.
    bool RestsOnPart() const;
    // The mark of a value box that this number is written into: the box's own where it moves
    // from one box to another as it is, else that it comes from a value read in part.
    std::string CarriedMark() const;
    // The note of an answer, a stored row or the memory computed from this number.
    std::string CarriedNote() const;
};

// Why an answer is kept from before, or has none yet: the reasons `kept` holds.
extern const char* const kZeroDivisor;
extern const char* const kOutOfRange;
extern const char* const kTooSmall;
// Why a key or command does nothing where the window is too small to show its equation.
extern const char* const kEnlargeForEquationOne;
extern const char* const kEnlargeForEquationTwo;
extern const char* const kChooseFirstOperator;
extern const char* const kChooseSecondOperator;
extern const char* const kTypeSecondValue;
extern const char* const kTypeThirdValue;

// Said where a text that is no number was put into a value box.
extern const char* const kNotANumber;

// The facts of a value box (TextBox) or an answer (Label); of any other control, none.
ValueFacts FactsOf(const platform::Control& shown);

// The memory's facts: its number and what it was added up from.
ValueFacts MemoryFacts(const Number& memory, const std::string& note);

}  // namespace calc
