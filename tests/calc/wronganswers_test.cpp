// SPDX-License-Identifier: GPL-3.0-or-later
// Every path users found to an answer that looked right and was not, each with what it shows
// now. The paths through menus, X's repeats, pastes and narrowed values need the real widgets:
// Focus.MenusGiveEverythingBack (21+34, Shift+Tab, Alt, Alt, 12; F10 or Alt+M and Escape),
// HeldKeys.ActOnceWhereverFocusGoes and .PressAButtonOnce ("-" held after 6; Backspace held
// in Third Value; Enter held on Sto), Keyboard.APasteInEachLanguage (German "1.500" is 1500,
// and says so) and Values.ValuesFitTheWindowAtEveryWidth and
// .AValueBoxNotBeingEditedShowsItsStart (123456 and 1234568.5 never cut unmarked).
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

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
        {"Simple mode 8/0/2, the 2 replaces the 0",
         {"pick mnuSimple", "keys 8/0/2"},
         {{"Beeps", "1"}, {"txtInput2", "2"}, {"lblOutput", "4"}}},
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
        {"equation two out of sight: 6*7+ says why, and the 5 replaces the 7",
         {"size 5730 2550", "keys 6*7+"},
         {{"Refusal", "txtInput2: Enlarge the window to reach equation two"},
          {"Beeps", "1"},
          {"txtInput2.Selected", "7"}}},
        {"and 6*7+5 then shows 6 * 5 in its boxes, not 6 * 75",
         {"size 5730 2550", "keys 6*7+5"},
         {{"txtInput2", "5"}, {"lblOutput", "30"}, {"optAdd2.Value", "0"}}},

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

}  // namespace
