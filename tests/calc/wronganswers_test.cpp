// SPDX-License-Identifier: GPL-3.0-or-later
// Every path users found to an answer that looked right and was not, each with what it shows
// now. The paths through menus, X's repeats, pastes and narrowed values need the real widgets:
// Focus.MenusGiveEverythingBack (21+34, Shift+Tab, Alt, Alt, 12; F10 or Alt+M and Escape),
// HeldKeys.ActOnceWhereverFocusGoes and .PressAButtonOnce ("-" held after 6; Backspace held
// in Third Value; Enter held on Sto), Keyboard.APasteInEachLanguage (German "1.500" is 1500,
// and says so), Values.MarksTravelThroughTheCalculatorsOwnCopies (a kept 42 copied, pasted
// back, +1; a partly read answer copied, pasted back, *2: both marked), the sums a short window
// chains in Keyboard.AnOperatorOutOfViewChainsAsSimpleModeDoes, and
// Values.ValuesFitTheWindowAtEveryWidth and .AValueBoxNotBeingEditedShowsItsStart (123456 and
// 1234568.5 never cut unmarked).
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;
using testing_support::StartValuesAnd;

const char* const kFromPartNote = "Computed from a value read only in part";
const char* const kPartMark = "read in part";

TEST(WrongAnswers, EachPathFoundNowShowsTheSumTypedOrSaysWhyNot) {
    RunScenarios({
        // A refused key left a state that the next key built on.
        {"2*3*0*5 is 0",
         {"keys 2*3*0*5"},
         {{"txtInput1", "6"},
          {"txtInput2", "0"},
          {"lblOutput", "0"},
          {"txtInput3", "5"},
          {"lblOutput2", "0"},
          {"Beeps", "0"}}},
        {"1+2-0+5 is 8",
         {"keys 1+2-0+5"},
         {{"txtInput1", "3"}, {"optSubtract.Value", "1"}, {"lblOutput2", "8"}, {"Beeps", "0"}}},
        {"12+0, Backspace, 9 is 21",
         {"keys 12+0\b9"},
         {{"Focus", "txtInput2"}, {"txtInput1", "12"}, {"txtInput2", "9"}, {"lblOutput", "21"}}},
        {"21+34, back to 12, Tab, +56 is 102",
         {"keys 21+34", "tab txtInput1", "keys 12", "tab txtInput2", "keys +56"},
         {{"txtInput2", "34"},
          {"lblOutput", "46"},
          {"optAdd2.Value", "1"},
          {"txtInput3", "56"},
          {"lblOutput2", "102"}}},
        {"21*34, back to 12, Tab, -5 is 403",
         {"keys 21*34", "tab txtInput1", "keys 12", "tab txtInput2", "keys -5"},
         {{"txtInput2", "34"},
          {"lblOutput", "408"},
          {"optSubtract2.Value", "1"},
          {"lblOutput2", "403"}}},
        {"6*7, Enter, Tab to Sto and back, 5 edits Second Value",
         {"keys 6*7\r", "tab cmdEnter", "tab txtInput2", "keys 5"},
         {{"txtInput1", "6"}, {"txtInput2", "5"}, {"lblOutput", "30"}, {"Focus", "txtInput2"}}},

        // Keys were weighed where focus was, not where the person looked.
        {"6, - held, 7 is -1",
         {"keys 6", "hold - 5", "keys 7"},
         {{"optSubtract.Value", "1"},
          {"optSubtract2.Value", "0"},
          {"txtInput2", "7"},
          {"lblOutput", "-1"},
          {"Focus", "txtInput2"}}},
        {"12*34+56, Backspace held, stays in Third Value",
         {"keys 12*34+56", "hold \b 8"},
         {{"Focus", "txtInput3"}, {"txtInput3", "0"}, {"txtInput2", "34"}, {"txtInput1", "12"}}},
        {"6, click *, 7 is 42",
         {"keys 6", "click optMultiply", "keys 7"},
         {{"txtInput1", "6"}, {"txtInput2", "7"}, {"lblOutput", "42"}, {"Focus", "txtInput2"}}},

        // Marks did not travel with the number.
        {"1,5+2+3+4: the upload carries the mark into First Value",
         {"txtInput1=1,5", "keys +2+3+4"},
         {{"txtInput1", "3"},
          {"txtInput1.Mark", kPartMark},
          {"txtInput2.Mark", ""},
          {"lblOutput", "6"},
          {"lblOutput.Note", kFromPartNote},
          {"lblOutput2", "10"},
          {"lblOutput2.Note", kFromPartNote}}},
        {"12,50 € pasted, then +3+4+5",
         {"txtInput1=12,50 €", "keys +3+4+5"},
         {{"txtInput1", "15"},
          {"txtInput1.Mark", kPartMark},
          {"lblOutput2", "24"},
          {"lblOutput2.Note", kFromPartNote}}},
        {"5/1, Second Value 0, then 3+ in Third Value: the kept 5 goes nowhere",
         {"keys 5/1\b", "tab txtInput3", "keys 3+"},
         {{"Refusal", "txtInput3: Choose an operator for equation two first"},
          {"txtInput1", "5"},
          {"lblOutput.Stale", "Cannot divide by zero"}}},
        {"1+2+1,5, Sto: the row is marked",
         {"keys 1+2+", "txtInput3=1,5", "click cmdEnter2"},
         {{"lblMem1a", "3"},
          {"lblMem3a", "1,5"},
          {"lblMem5a", "4"},
          {"lblMem5a.Note", kFromPartNote}}},
    });
}

// The paths a new user found, keyboard and mouse mixed, to an unmarked number where the keys
// have no answer, or another answer than a plain calculator's.
TEST(WrongAnswers, ARefusedKeyHoldsUntilItIsAnswered) {
    RunScenarios({
        {"Simple mode 8/0/2: the 2 is refused too, 8/0 stays without an answer",
         {"pick mnuSimple", "keys 8/0/2"},
         {{"Beeps", "2"},
          {"Refusal", "txtInput2: Cannot divide by zero"},
          {"txtInput1", "8"},
          {"txtInput2", "0"},
          {"lblOutput.Stale", "Cannot divide by zero"}}},
        {"6*7/0+1+2 has no answer",
         {"keys 6*7/0+1+2"},
         {{"Refusal", "txtInput3: Cannot divide by zero"},
          {"txtInput1", "6"},
          {"txtInput3", "0"},
          {"lblOutput2.Stale", "Cannot divide by zero"}}},
        {"681-0+456/0/73.3 has no answer",
         {"keys 681-0+456/0/73.3"},
         {{"Refusal", "txtInput3: Cannot divide by zero"},
          {"txtInput1", "681"},
          {"txtInput2", "456"},
          {"txtInput3", "0"},
          {"lblOutput2.Stale", "Cannot divide by zero"}}},
        {"Simple mode 0.5/0*-8 has no answer",
         {"pick mnuSimple", "keys 0.5/0*-8"},
         {{"Refusal", "txtInput2: Cannot divide by zero"},
          {"txtInput1", "0.5"},
          {"txtInput2", "0"},
          {"lblOutput.Stale", "Cannot divide by zero"}}},
        {"the refusal's words stay until Backspace, which mends the box: 8/0, Backspace, 2 is 4",
         {"pick mnuSimple", "keys 8/0/2", "keys \b2"},
         {{"Refusal", ""}, {"txtInput2", "2"}, {"lblOutput", "4"}, {"lblOutput.Stale", ""}}},
        {"Delete answers it too", {"pick mnuSimple", "keys 8/0/2\x7f"}, {{"Refusal", ""}}},
        {"a click in the box answers it",
         {"pick mnuSimple", "keys 8/0/2", "click txtInput2"},
         {{"Refusal", ""}}},
        {"Escape answers it, and the sum begins anew",
         {"pick mnuSimple", "keys 8/0/2\x1b"},
         {{"Refusal", ""}, {"lblOutput", "0"}, {"lblOutput.Stale", ""}, {"optDivide.Value", "0"}}},
        {"a menu pick ends the words: 5/0+3+, Mode > Advanced",
         {"keys 5/0+3+", "pick mnuAdvanced"},
         {{"Refusal", ""}, {"lblOutput2.Stale", "Cannot divide by zero"}}},
        {"Reset ends it",
         {"keys 5/0+3+", "click cmdReset"},
         {{"Refusal", ""}, {"lblOutput2", "0"}, {"lblOutput2.Stale", ""}}},
        {"a second decimal point is refused in words, and so is the 3 after it",
         {"keys 1.2.3"},
         {{"Refusal", "txtInput1: A number has only one decimal point"},
          {"Beeps", "2"},
          {"txtInput1", "1.2"}}},
    });
}

TEST(WrongAnswers, WhereEquationTwoIsOutOfSightTheOperatorsChainAsInSimpleMode) {
    RunScenarios({
        {"a window too short for equation two: 1+2+3+4 is 10",
         {"size 5730 2400", "keys 1+2+3+4"},
         {{"Refusal", ""},
          {"txtInput1", "6"},
          {"txtInput2", "4"},
          {"lblOutput", "10"},
          {"optAdd2.Value", "0"}}},
        {"a window a little taller: 6*7+5 is 47",
         {"size 5730 2550", "keys 6*7+5"},
         {{"txtInput1", "42"}, {"optAdd.Value", "1"}, {"txtInput2", "5"}, {"lblOutput", "47"}}},
        {"what equation two held before the window shrank goes up first: 1+2+3, +4 is 10",
         {"keys 1+2+3", "size 5730 2550", "keys +4"},
         {{"txtInput1", "6"}, {"txtInput2", "4"}, {"lblOutput", "10"}}},
        {"a mode switch keeps the sum: 1+2+3, Simple, +4 is 10",
         {"keys 1+2+3", "pick mnuSimple"},
         {{"txtInput1", "3"}, {"txtInput2", "3"}, {"lblOutput", "6"}, {"optAdd2.Value", "0"}}},
        {"and goes on from it",
         {"keys 1+2+3", "pick mnuSimple", "keys +4"},
         {{"txtInput1", "6"}, {"txtInput2", "4"}, {"lblOutput", "10"}}},
        {"a kept answer goes nowhere: 1+2/0, Simple shows 3/0 without an answer",
         {"keys 1+2/0", "pick mnuSimple"},
         {{"txtInput1", "3"},
          {"optDivide.Value", "1"},
          {"txtInput2", "0"},
          {"lblOutput.Stale", "Cannot divide by zero"}}},
    });
}

TEST(WrongAnswers, AnEquationWithNoOperatorShowsNoAnswerYet) {
    RunScenarios({
        {"start-up keeps its plain zeros", {}, {{"lblOutput.Stale", ""}, {"lblOutput2.Stale", ""}}},
        {"4, Tab, 2: no answer yet",
         {"keys 4", "tab txtInput2", "keys 2"},
         {{"lblOutput", "0"}, {"lblOutput.Stale", "Choose an operator for equation one first"}}},
        {"until an operator is chosen",
         {"keys 4", "tab txtInput2", "keys 2", "click optMultiply"},
         {{"lblOutput", "8"}, {"lblOutput.Stale", ""}}},
        {"6*7, Tab to Third Value, 9: equation two has no answer, and upload is refused",
         {"keys 6*7", "tab txtInput3", "keys 9", "click cmdUpload"},
         {{"lblOutput2.Stale", "Choose an operator for equation two first"},
          {"Refusal", "cmdUpload: Choose an operator for equation two first"},
          {"txtInput1", "6"},
          {"txtInput2", "7"},
          {"txtInput3", "9"}}},
    });
}

// Right after an operator the next value is still to be given: the "0" the keys moved on to is
// none that the person typed, so the answer on it is none yet, as where no operator is chosen.
TEST(WrongAnswers, AnAnswerOnAValueStillToBeGivenIsNoneYet) {
    const char* const kTypeSecond = "Type the second value first";
    const char* const kTypeThird = "Type the third value first";
    RunScenarios({
        {"6*: no answer yet, and none heard",
         {"keys 6*"},
         {{"lblOutput", "0"}, {"lblOutput.Stale", kTypeSecond}, {"Heard", "optMultiply"}}},
        {"nor after Enter", {"keys 6*\r"}, {{"lblOutput.Stale", kTypeSecond}}},
        {"6*7*: equation two has none yet",
         {"keys 6*7*"},
         {{"lblOutput", "42"}, {"lblOutput2", "0"}, {"lblOutput2.Stale", kTypeThird}}},
        {"and goes nowhere: the next operator and upload are refused",
         {"keys 6*7*", "keys +", "press Ctrl+U"},
         {{"txtInput1", "6"},
          {"txtInput2", "7"},
          {"lblOutput", "42"},
          {"optMultiply2.Value", "1"},
          {"lblOutput2.Stale", kTypeThird},
          {"Beeps", "2"}}},
        {"6*, Sto stores the row without an answer",
         {"keys 6*", "click cmdEnter"},
         {{"lblMem1a", "6"}, {"lblMem3a", "0"}, {"lblMem5a.Stale", kTypeSecond}}},
        {"12*, Backspace, 5: 125 and × with no answer yet",
         {"keys 12*", "keys \b5"},
         {{"Focus", "txtInput1"},
          {"txtInput1", "125"},
          {"optMultiply.Value", "1"},
          {"lblOutput.Stale", kTypeSecond},
          {"Heard", ""}}},
        {"Simple mode: memory 3, 6*, Ctrl+R refused, +1 builds nothing on 6 × 0",
         {"keys 1+2", "press Ctrl+P", "keys \x1b", "pick mnuSimple", "keys 6*", "press Ctrl+R",
          "keys +1"},
         {{"txtInput1", "6"},
          {"optMultiply.Value", "1"},
          {"optAdd.Value", "0"},
          {"txtInput2", "0"},
          {"lblOutput.Stale", kTypeSecond}}},
        {"Simple mode: 6*+ is refused in the answer's words",
         {"pick mnuSimple", "keys 6*+"},
         {{"Refusal", std::string("txtInput2: ") + kTypeSecond},
          {"txtInput1", "6"},
          {"optMultiply.Value", "1"}}},
        {"6*7*, Simple: the third value still to be given goes up as the second",
         {"keys 6*7*", "pick mnuSimple"},
         {{"txtInput1", "42"}, {"txtInput2", "0"}, {"lblOutput.Stale", kTypeSecond}}},
        // What gives the value, a "0" too.
        {"6*0 is 0", {"keys 6*0"}, {{"lblOutput", "0"}, {"lblOutput.Stale", ""}}},
        {"6*, paste 0 is 0", {"keys 6*", "paste 0"}, {{"lblOutput.Stale", ""}}},
        {"6*-: a sign is no value yet", {"keys 6*-"}, {{"lblOutput.Stale", kTypeSecond}}},
        {"6*-5 is -30", {"keys 6*-5"}, {{"lblOutput", "-30"}, {"lblOutput.Stale", ""}}},
        {"6*7+, 0 in Third Value is 42",
         {"keys 6*7+0"},
         {{"lblOutput2", "42"}, {"lblOutput2.Stale", ""}}},
        {"6*, Tab to Sto and back, 0 is 0",
         {"keys 6*", "tab cmdEnter", "tab txtInput2", "keys 0"},
         {{"lblOutput", "0"}, {"lblOutput.Stale", ""}}},
        {"Escape clears it: 6*, Escape shows the plain zeros",
         {"keys 6*\x1b"},
         {{"lblOutput.Stale", ""}, {"lblOutput2.Stale", ""}}},
    });
}

TEST(WrongAnswers, AfterARecallOrStoTheNextDigitBeginsANewNumber) {
    RunScenarios({
        {"MR with 42 in memory, 1 is 1",
         {"keys 6*7", "click cmdMemPlus1", "click txtInput1", "click cmdMemRcl1", "keys 1"},
         {{"dblMemory", "42"}, {"txtInput1", "1"}}},
        {"Ctrl+R alike",
         {"keys 6*7", "click cmdMemPlus1", "click txtInput2", "click cmdMemRcl2", "keys 5"},
         {{"txtInput2", "5"}, {"lblOutput", "30"}}},
        {"MR with 42 in memory, then -1 in First Value: MR-1 is 41",
         {"keys 6*7", "click cmdMemPlus1", "keys \x1b", "click txtInput1", "click cmdMemRcl1",
          "keys -1"},
         {{"txtInput1", "42"}, {"optSubtract.Value", "1"}, {"lblOutput", "41"}}},
        {"and in Second Value: 2*MR-1 is 83",
         {"keys 6*7", "click cmdMemPlus1", "keys \x1b", "keys 2*", "click txtInput2",
          "click cmdMemRcl2", "keys -1"},
         {{"txtInput2", "42"},
          {"lblOutput", "84"},
          {"optSubtract2.Value", "1"},
          {"txtInput3", "1"},
          {"lblOutput2", "83"}}},
        {"and in Third Value: 6*7+MR-1 is 83",
         {"keys 6*7", "click cmdMemPlus1", "keys +", "click txtInput3", "click cmdMemRcl3",
          "keys -1"},
         {{"txtInput1", "42"}, {"txtInput2", "42"}, {"lblOutput", "84"}, {"lblOutput2", "83"}}},
        {"memory 3, 6*, Ctrl+R, -1 is 6*3-1 = 17",
         {"keys 1+2", "press Ctrl+P", "keys \x1b", "keys 6*", "press Ctrl+R", "keys -1"},
         {{"txtInput2", "3"}, {"lblOutput", "18"}, {"txtInput3", "1"}, {"lblOutput2", "17"}}},
        {"memory 3, 6*7+, Ctrl+R, -1 is 44",
         {"keys 1+2", "press Ctrl+P", "keys \x1b", "keys 6*7+", "press Ctrl+R", "keys -1"},
         {{"txtInput1", "42"},
          {"txtInput2", "3"},
          {"lblOutput", "45"},
          {"optSubtract2.Value", "1"},
          {"lblOutput2", "44"}}},
        {"Simple mode: memory 3, 6*, Ctrl+R, Simple, -1 is 17",
         {"keys 1+2", "press Ctrl+P", "keys \x1b", "keys 6*", "press Ctrl+R", "pick mnuSimple",
          "keys -1"},
         {{"txtInput1", "18"}, {"txtInput2", "1"}, {"lblOutput", "17"}}},
        {"memory empty: 6*, Ctrl+R is refused, and so are the keys that would build on it",
         {"keys 6*", "press Ctrl+R", "keys -1"},
         {{"Refusal", "txtInput2: The memory is empty"},
          {"Beeps", "3"},
          {"txtInput2", "0"},
          {"optSubtract2.Value", "0"}}},
        {"Simple mode: memory 3, 6*, Ctrl+R is out of reach, and -1 builds nothing on it",
         {"keys 1+2", "press Ctrl+P", "keys \x1b", "pick mnuSimple", "keys 6*", "press Ctrl+R",
          "keys -1"},
         {{"Refusal", "txtInput2: Choose Advanced in the Mode menu first"},
          {"txtInput1", "6"},
          {"txtInput2", "0"}}},
        {"answered by a click in the box, it goes on as typed: 6*, Ctrl+R, click, -1 is -6",
         {"keys 6*", "press Ctrl+R", "click txtInput2", "keys -1"},
         {{"Refusal", ""}, {"txtInput2", "-1"}, {"lblOutput", "-6"}}},
        {"8/0, Sto, 12.5% is 12.5%",
         {"keys 8/0", "click cmdEnter", "keys 12.5%"},
         {{"txtInput2", "12.5%"}, {"txtInput2.ReadAs", "12.5"}, {"lblOutput", "0.64"}}},
    });
}

// After "=" or Enter a number put in by a command or a paste begins a new sum, as one typed
// does.
TEST(WrongAnswers, AfterEnterARecallOrAPasteBeginsANewSum) {
    RunScenarios({
        {"memory 42, 6*7, Enter, Ctrl+R, *2 is 84",
         {"keys 6*7", "press Ctrl+P", "keys \r", "press Ctrl+R", "keys *2"},
         {{"txtInput1", "42"},
          {"optMultiply.Value", "1"},
          {"txtInput2", "2"},
          {"lblOutput", "84"},
          {"lblOutput2", "0"}}},
        {"memory 42, 1+2+3, Enter, Ctrl+R: First Value 42, and no sum on it yet",
         {"keys 6*7", "press Ctrl+P", "keys \x1b", "keys 1+2+3\r", "press Ctrl+R"},
         {{"txtInput1", "42"},
          {"Focus", "txtInput1"},
          {"txtInput1.Selected", "42"},
          {"optAdd.Value", "0"},
          {"txtInput2", "0"},
          {"lblOutput", "0"},
          {"lblOutput.Stale", "Choose an operator for equation one first"},
          {"optAdd2.Value", "0"},
          {"txtInput3", "0"},
          {"lblOutput2", "0"}}},
        {"6*7, Enter, paste 5, *2 is 10",
         {"keys 6*7\r", "paste 5", "keys *2"},
         {{"txtInput1", "5"}, {"txtInput2", "2"}, {"lblOutput", "10"}, {"lblOutput2", "0"}}},
        {"a click in the box first goes back to editing: 6*7, Enter, click, paste 5 is 6*75",
         {"keys 6*7\r", "click txtInput2", "paste 5"},
         {{"txtInput1", "6"}, {"txtInput2", "75"}, {"lblOutput", "450"}}},
        {"a click in the box first goes back to editing: 6*7, Enter, click, Ctrl+R is 6*42",
         {"keys 6*7", "press Ctrl+P", "keys \r", "click txtInput2", "press Ctrl+R"},
         {{"txtInput1", "6"}, {"txtInput2", "42"}, {"lblOutput", "252"}}},
    });
}

TEST(WrongAnswers, EscapeReturnsTheSumToItsStart) {
    RunScenarios({
        {"0.1+0.2*, Escape: no operator left, nothing shown",
         {"keys 0.1+0.2*\x1b"},
         StartValuesAnd({{"optAdd.Value", "0"},
                         {"optMultiply2.Value", "0"},
                         {"lblOutput.Stale", ""},
                         {"lblOutput2.Stale", ""},
                         {"Focus", "txtInput1"}})},
        {"memory and store stay",
         {"keys 6*7", "click cmdMemPlus1", "click cmdEnter", "keys \x1b"},
         {{"dblMemory", "42"}, {"lblMem5a", "42"}, {"lblOutput", "0"}}},
        {"and every mark goes: 5x-5++, Escape",
         {"keys 5x-5++\x1b"},
         {{"txtInput1.Mark", ""},
          {"txtInput2.Mark", ""},
          {"lblOutput.Note", ""},
          {"lblOutput2.Note", ""},
          {"txtInput1.ReadAs", ""}}},
    });
}

TEST(WrongAnswers, EveryRefusedPasteSaysSoInWords) {
    RunScenarios({
        {"(5)", {"txtInput1=(5)"}, {{"txtInput1", "0"}, {"Refusal", "txtInput1: Not a number"}}},
        {"inf", {"txtInput1=inf"}, {{"txtInput1", "0"}, {"Refusal", "txtInput1: Not a number"}}},
        {"nan", {"txtInput2=nan"}, {{"txtInput2", "0"}, {"Refusal", "txtInput2: Not a number"}}},
        {"0x10", {"txtInput1=0x10"}, {{"txtInput1", "0"}, {"Refusal", "txtInput1: Not a number"}}},
        {"an Arabic-Indic three",
         {"txtInput1=\u0663"},
         {{"txtInput1", "0"}, {"Refusal", "txtInput1: Not a number"}}},
        {"an empty box says nothing", {"txtInput1="}, {{"txtInput1", "0"}, {"Refusal", ""}}},
        // A refused paste keeps the box's value, as a refused key does.
        {"nan pasted over the 7 of 6*7: the box keeps 7",
         {"keys 6*7", "tab cmdEnter", "tab txtInput2", "paste nan"},
         {{"txtInput2", "7"},
          {"lblOutput", "42"},
          {"lblOutput.Stale", ""},
          {"Refusal", "txtInput2: Not a number"}}},
        {"(5) put over all of Second Value", {"keys 6*7", "txtInput2=(5)"}, {{"lblOutput", "42"}}},
    });
}

}  // namespace
