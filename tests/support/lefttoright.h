// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <boost/multiprecision/cpp_int.hpp>
#include <optional>
#include <string>

#include "frmcalc.h"

namespace testing_support {

// The oracle's numbers: exact fractions, each step rounded by its own long division.
using Exact = boost::multiprecision::cpp_rational;

// A plain calculator that works a typed sum from left to right, each step rounded to 15
// significant digits as the display form rounds it: what the answer of the equation being
// typed must show after every key. "-" is a sign where a number begins (at the start of a
// sum, after an operator), the operator elsewhere; Enter ends the sum, and a number typed next
// begins a new one, while an operator goes on from the answer; Escape clears. A refused key (a
// second decimal point in a number, an operator on a sum with no answer) holds: every key
// after it does nothing until Escape.
//
// It follows the keys through the window's boxes as the calculator moves them on: the first
// number in First Value, the second in Second Value, every later one in Third Value (each
// operator there moves equation two up) or, where equation two is out of sight (Simple mode, a
// window too short for it), in Second Value (its answer moved into First Value). Between keys,
// the window may change under the sum: a mode chosen, a window made too short for equation
// two or tall again, an unmarked answer pasted over the number being typed.
class LeftToRight {
  public:
    enum class Mode { Advanced, Simple };

    // What the answer of the equation being typed must show. Nothing is compared while the
    // sum's first number is typed (the answer is that of an operator left from an earlier sum,
    // or of none). Right after an operator, until a digit or a point is typed or a number
    // pasted (a sign is none), the box the keys moved on to holds the "0" still to be given:
    // the sum has no answer there yet, and the answer must be shown marked ("6*" is no 6 × 0).
    struct Expected {
        enum class Kind {
            Value,   // shown unmarked, it is this value
            Marked,  // the sum has no answer: it must be shown marked
            Nothing  // the keys leave the answer open (why says how)
        };
        Kind kind = Kind::Nothing;
        Exact value;
        std::string text;  // the value as the oracle writes it
        std::string why;
    };

    explicit LeftToRight(Mode mode) : mode_(mode) {}

    // A key typed: a digit, "." or "," (both the decimal point), "+ - * /", "\r" or "="
    // (Enter), "\x1b" (Escape). A held key's repeats type a digit or a point again (as a box
    // takes a key held down) and do nothing else: an operator, Enter or Escape acts once.
    void Press(char key, bool repeat = false);

    // Mode > Simple or Advanced: a menu pick, which answers a refusal. Simple moves equation
    // two up into Second Value, where the number that was being typed is selected; either mode
    // gives the window its full height.
    void SwitchMode(Mode mode);
    // The window made too short to show equation two, or tall enough again.
    void ShowEquationTwo(bool shown);
    // One of the calculator's own copies of an unmarked value pasted over the whole of the box
    // the sum is typed in.
    void Paste(const std::string& number);

    Expected Answer() const;
    // The value box the sum is typed in (1 First, 2 Second, 3 Third Value), or 0 where the
    // keys leave it open.
    int Box() const;
    // The keys pressed since the last Escape, for a message ("<held>" before a repeat).
    const std::string& Keys() const { return keys_; }

  private:
    // The result of a step, or why it has none.
    struct Step {
        std::optional<Exact> value;
        std::string text;      // the value as the oracle writes it
        std::string noAnswer;  // the sum has no answer from here
        std::string open;      // the display form cannot round here: nothing to compare
    };
    static Step Combine(const Exact& a, char op, const Exact& b);
    Step Current() const;
    void NewSum();
    void Operator(char op);
    bool MovesUpHere() const;
    bool Chains() const;  // equation two is out of sight: operators chain in equation one

    Mode mode_;
    bool shortWindow_ = false;   // a window too short to show equation two
    std::optional<Exact> done_;  // the sum up to the operator; none: it has no answer
    std::string noAnswer_;       // why done_ has none
    char op_ = 0;                // the operator the number being typed goes to
    std::string number_;         // the number being typed
    bool given_ = false;         // a digit or point typed for it, or a number pasted
    int count_ = 1;              // which number of the sum it is
    bool ended_ = false;         // Enter ended the sum
    bool held_ = false;          // a key was refused: the keys after it do nothing
    bool replaceNext_ = false;   // the number being typed is selected: a digit replaces it
    std::string open_;           // why the rest of the sum leaves the answer open
    std::string keys_;
};

// A number as the window writes it ("-0.25", "1.5E-07"), read on its own; none for anything
// else.
std::optional<Exact> ReadShown(const std::string& caption);

// Whether an answer is shown marked, as not the sum it seems: kept from before (and why), or
// resting on something that is not all it seems. The one place that says it.
bool ShownMarked(const calc::FrmCalc& form, const platform::Label& answer);

// The answer of the equation being typed (that of the focused value box) held to the oracle:
// an empty text, or what the window shows that a left-to-right calculator does not allow.
std::string LeftToRightMismatch(const calc::FrmCalc& form, const LeftToRight& oracle);

}  // namespace testing_support
