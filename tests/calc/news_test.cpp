// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told after each action: the controls announced and the words said.
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

// Every refused key is heard, the ones after the first in a word while the refusal holds.
TEST(News, EveryRefusedKeyIsHeard) {
    RunScenarios({
        {"5/0+ moves on; the next + is refused",
         {"keys 5/0+", "keys +"},
         {{"Heard", "Cannot divide by zero"}, {"Beeps", "1"}}},
        {"and the one after it too, briefly",
         {"keys 5/0++", "keys +"},
         {{"Heard", "Still refused"}, {"Beeps", "2"}}},
        {"a digit held back by the refusal likewise",
         {"keys 5/0++", "keys 7"},
         {{"Heard", "Still refused"}, {"txtInput3", "0"}}},
        {"refused again once the refusal was answered: in full",
         {"keys 6*7+5x*", "keys \b", "keys x*"},
         {{"Heard", "Only part of this value is read: mend it first"}}},
        {"M+ on a kept answer, twice",
         {"keys 6/2", "txtInput2=0", "click cmdMemPlus1", "click cmdMemPlus1"},
         {{"Heard", "Cannot divide by zero"}}},
    });
}

// A key says what it touched: the answer of its own equation, not the other one's; an
// operator key its operator; an answer not asked for yet, nothing.
TEST(News, OnlyWhatTheKeyTouched) {
    RunScenarios({
        {"a first digit: no answer asked for yet", {"keys 5"}, {{"Heard", ""}}},
        {"an operator: only the operator", {"keys 6", "keys *"}, {{"Heard", "optMultiply"}}},
        {"a digit in Second Value: its answer", {"keys 6*", "keys 7"}, {{"Heard", "lblOutput"}}},
        {"a 0 typed as a divisor: the answer's reason", {"keys 5/", "keys 0"},
         {{"Heard", "lblOutput"}, {"lblOutput.Stale", "Cannot divide by zero"}}},
        {"in Advanced mode, not the second answer that follows it",
         {"keys 6*7+1", "enter txtInput2", "keys 1"},
         {{"lblOutput2", "427"}, {"Heard", "lblOutput"}}},
        {"a digit in Third Value: the second answer",
         {"keys 6*7+1", "keys 0"},
         {{"Heard", "lblOutput2"}}},
        {"a chain's upload: the operator", {"keys 1+2+3", "keys +"}, {{"Heard", "optAdd2"}}},
        {"a chain's last digit",
         {"keys 1+2+3+", "keys 4"},
         {{"Heard", "lblOutput2"}, {"lblOutput2", "10"}}},
        {"Enter: the answer", {"keys 6*7", "keys \r"}, {{"Heard", "lblOutput"}}},
        {"a new sum after Enter starts silent", {"keys 6*7\r", "keys 5"}, {{"Heard", ""}}},
        {"Escape: the cleared answer, once", {"keys 6*7+1", "keys \x1b"}, {{"Heard", "lblOutput"}}},
        {"Escape on a fresh sum", {"keys \x1b"}, {{"Heard", "lblOutput"}}},
    });
}

// Memory, store, recall, modes and copies say what they did.
TEST(News, CommandsSayWhatTheyDid) {
    RunScenarios({
        {"M+: the memory", {"keys 6*7", "click cmdMemPlus1"}, {{"Heard", "lblMemShow"}}},
        {"M+ again",
         {"keys 6*7", "click cmdMemPlus1", "click cmdMemPlus1"},
         {{"Heard", "lblMemShow"}, {"lblMemShow", "84"}}},
        {"Sto: the stored row", {"keys 6*7", "click cmdEnter"}, {{"Heard", "lblMem5a"}}},
        {"Sto of the same row again, once the store is full",
         {"keys 6*7", "click cmdEnter", "click cmdEnter", "click cmdEnter", "click cmdEnter"},
         {{"Heard", "lblMem5a"}}},
        {"MR: the value recalled, not the answer it makes",
         {"keys 6*7", "click cmdMemPlus1", "keys \x1b", "keys 7*", "click txtInput2",
          "click cmdMemRcl2"},
         {{"txtInput2", "42"}, {"lblOutput", "294"}, {"Heard", "txtInput2"}}},
        {"Simple mode", {"pick mnuSimple"}, {{"Heard", "Simple mode"}}},
        {"Advanced mode", {"pick mnuSimple", "pick mnuAdvanced"}, {{"Heard", "Advanced mode"}}},
    });
}

}  // namespace
