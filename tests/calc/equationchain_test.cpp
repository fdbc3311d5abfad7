// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

// The answers are worked out again after every edit, whatever order the steps come in. For
// example, 6 and 4 give 2 only once optSubtract is clicked. Each equation's memory buttons show
// while its answer is non-zero. So 42 and -3 show cmdMemPlus1, while the second answer, still 0,
// keeps cmdMemPlus2 hidden. Emptying Second Value makes 6*0 = 0, which hides them again. With no
// operator chosen, no answer moves from 0.
TEST(EquationChain, AnswersFollowEveryEdit) {
    // The one-third case shows how the chain works. 1/3 is shown as 0.333333333333333, and
    // equation two multiplies that shown value by 3, giving 0.999999999999999 rather than 1. A
    // value with letters keeps its text but is read by its leading number. 6kg reads as 6 and "1
    // 2" as 12, so 6 + 12 gives 18.
    RunScenarios({
        {"six times seven",
         {"txtInput1=6", "click optMultiply", "txtInput2=7"},
         {{"lblOutput", "42"},
          {"lblOutputb", "42"},
          {"cmdMemPlus1.Visible", "1"},
          {"cmdMemMinus1.Visible", "1"},
          {"cmdMemPlus2.Visible", "0"}}},
        {"operator chosen after the values",
         {"txtInput1=6", "txtInput2=4", "click optSubtract"},
         {{"lblOutput", "2"}, {"lblOutputb", "2"}}},
        {"negative answer shows the memory buttons",
         {"txtInput1=2", "txtInput2=5", "click optSubtract"},
         {{"lblOutput", "-3"}, {"cmdMemPlus1.Visible", "1"}}},
        {"one third is rounded and chained as shown",
         {"txtInput1=1", "txtInput2=3", "click optDivide", "click optMultiply2", "txtInput3=3"},
         {{"lblOutput", "0.333333333333333"}, {"lblOutput2", "0.999999999999999"}}},
        {"second equation chains on the first answer",
         {"txtInput1=10", "click optAdd", "txtInput2=5", "click optDivide2", "txtInput3=4"},
         {{"lblOutput", "15"},
          {"lblOutput2", "3.75"},
          {"cmdMemPlus2.Visible", "1"},
          {"cmdUpload.Visible", "1"}}},
        {"an answer back at zero hides its memory buttons",
         {"txtInput1=6", "click optMultiply", "txtInput2=7", "txtInput2="},
         {{"lblOutput", "0"}, {"cmdMemPlus1.Visible", "0"}, {"cmdMemMinus1.Visible", "0"}}},
        {"no operator: editing changes no answer",
         {"txtInput1=6", "txtInput2=7", "txtInput3=2"},
         {{"lblOutput", "0"}, {"lblOutput2", "0"}, {"cmdMemPlus1.Visible", "0"}}},
        {"values with letters read their leading number",
         {"txtInput1=6kg", "click optAdd", "txtInput2=1 2"},
         {{"lblOutput", "18"}, {"txtInput1", "6kg"}, {"txtInput2", "1 2"}}},
    });
}

// A text that is no number put in at once does not go in: the box keeps its value.
TEST(EquationChain, ZeroRuleLeavesExactlyZero) {
    // Each of the eight texts goes into each of the three boxes, so there are 24 runs of one
    // scenario each. Each run first leaves txtInput1, so the texts are set as whole values and not
    // as numbers being typed. Each run also sets the box to 5 first, so a text that is refused can
    // be told apart from one read as zero.
    for (const char* typed : {"", "-", ".", "0.", "-0", "abc", "0.000", " "}) {
        // Only the box changes between these runs; the steps and the single expectation are built
        // from its name.
        for (const char* box : {"txtInput1", "txtInput2", "txtInput3"}) {
            // Only "abc" expects the 5 to stay. The other seven texts each expect the box to show
            // "0": the empty and the blank one, a lone sign or point, "0.", "-0" and "0.000".
            const bool noNumber = std::string(typed) == "abc";
            // The name joins box and text, for example txtInput2 typed '0.000', so a failing run
            // names its pair.
            RunScenarios(
                {{std::string(box) + " typed '" + typed + "'",
                  {"leave txtInput1", std::string(box) + "=5", std::string(box) + "=" + typed},
                  {{box, noNumber ? "5" : "0"}}}});
        }
    }
}

// While the user types in a box, the start of a number stays as typed and reads as zero;
// leaving the box, or a text that is no number being typed, makes it "0".
TEST(EquationChain, ANumberBeingTypedStaysUntilTheBoxIsLeft) {
    // Worked numbers: with 3 and *, a lone "-" reads as zero, so 3*0 shows 0, and "-5" then gives
    // -15. Under +, a "0." that is left becomes "0", so 3 + 0 gives 3. Under /, the answer stays
    // 8/2 = 4 while the divisor is "0." or a lone "-". Only "0.5" is divided by, giving 16.
    RunScenarios({
        {"a sign, then digits",
         {"txtInput1=3", "click optMultiply", "enter txtInput2", "txtInput2=-"},
         {{"txtInput2", "-"}, {"lblOutput", "0"}}},
        {"the sign becomes a number",
         {"txtInput1=3", "click optMultiply", "enter txtInput2", "txtInput2=-", "txtInput2=-5"},
         {{"txtInput2", "-5"}, {"lblOutput", "-15"}}},
        {"a point left alone",
         {"txtInput1=3", "click optAdd", "enter txtInput2", "txtInput2=0.", "leave txtInput2"},
         {{"txtInput2", "0"}, {"lblOutput", "3"}}},
        {"Third Value too", {"enter txtInput3", "txtInput3=-0."}, {{"txtInput3", "-0."}}},
        {"no typing without the box", {"enter txtInput2", "txtInput1=-"}, {{"txtInput1", "0"}}},
        {"a letter is no number", {"enter txtInput1", "txtInput1=a"}, {{"txtInput1", "0"}}},
        {"a divisor being typed is not divided by",
         {"txtInput1=8", "txtInput2=2", "click optDivide", "enter txtInput2", "txtInput2=0."},
         {{"txtInput2", "0."}, {"lblOutput", "4"}}},
        {"and then divided by once it is a number",
         {"txtInput1=8", "txtInput2=2", "click optDivide", "enter txtInput2", "txtInput2=0.",
          "txtInput2=0.5"},
         {{"txtInput2", "0.5"}, {"lblOutput", "16"}}},
        {"a divisor left half typed",
         {"txtInput1=8", "txtInput2=2", "click optDivide", "enter txtInput2", "txtInput2=-",
          "leave txtInput2"},
         {{"txtInput2", "0"}, {"lblOutput", "4"}}},
    });
}

// A zero divisor is shown in the box but never divided by, so the answer keeps its last value. For
// example, 8/2 = 4 stays 4 after Second Value is emptied.
TEST(EquationChain, ZeroDivisorIsRefused) {
    // In the second case, 8 + 0 = 8 is computed under +. Choosing / over the zero still selects
    // optDivide but keeps 8. In the third case, 9 + 0 = 9 and 9/3 gives 3. A Third Value that
    // becomes zero keeps that 3 and hides cmdUpload.
    RunScenarios({
        {"second value emptied under /",
         {"txtInput1=8", "txtInput2=2", "click optDivide", "txtInput2="},
         {{"lblOutput", "4"}, {"txtInput2", "0"}}},
        {"/ chosen while the second value is zero",
         {"txtInput1=8", "click optAdd", "click optDivide"},
         {{"lblOutput", "8"}, {"txtInput2", "0"}, {"optDivide.Value", "1"}}},
        {"third value zero under the second /",
         {"txtInput1=9", "click optAdd", "click optDivide2", "txtInput3=3", "txtInput3=0.",
          "leave txtInput3"},
         {{"lblOutput2", "3"}, {"txtInput3", "0"}, {"cmdUpload.Visible", "0"}}},
    });
}

// With 8 and 2, the first answer goes from 8 + 2 = 10 to 8 * 2 = 16. Each second operator must
// follow that change: 10 + 4 = 14 becomes 16 + 4 = 20, and 10 / 4 = 2.5 becomes 16 / 4 = 4.
TEST(EquationChain, SecondAnswerFollowsANewFirstOperatorForEverySecondOperator) {
    // First Value 8, Second Value 2 under +, Third Value 4; then the first operator becomes *.
    const struct {
        // The second-operator control to click; it also names both scenarios of the case.
        const char* second;
        // Expected lblOutput2 while the first answer is 10, i.e. 10 combined with Third Value 4.
        const char* before;
        // Expected lblOutput2 once the first answer is 16; for optSubtract2 this is 16 - 4 = 12.
        const char* after;
    } cases[] = {{"optAdd2", "14", "20"},
                 {"optSubtract2", "6", "12"},
                 {"optMultiply2", "40", "64"},
                 {"optDivide2", "2.5", "4"}};
    // One RunScenarios call per case, four in all, each holding that case's before and after
    // scenario.
    for (const auto& c : cases) {
        // The after scenario repeats every step of the before one and adds the click on
        // optMultiply. It checks that lblOutput2 is computed again from 16 rather than left at the
        // before value.
        RunScenarios({{c.second,
                       {"txtInput1=8", "txtInput2=2", "click optAdd",
                        std::string("click ") + c.second, "txtInput3=4"},
                       {{"lblOutput2", c.before}}},
                      {c.second,
                       {"txtInput1=8", "txtInput2=2", "click optAdd",
                        std::string("click ") + c.second, "txtInput3=4", "click optMultiply"},
                       {{"lblOutput", "16"}, {"lblOutputb", "16"}, {"lblOutput2", c.after}}}});
    }
}

// The window widens once an answer reaches seven digits. 999999 keeps the width at 5760, while
// 1000000 and -1000000 give 7460, with lblOutput resized and cmdMemMinus1 moved to match. In these
// cases widening only grows the window. A 4000-wide window becomes 7460, a 9000-wide one stays
// 9000, and a later answer of 3 leaves 7460 in place.
TEST(EquationChain, LargeAnswersWidenTheWindow) {
    // A "size" step sets the window's width and height before the answer is computed, so both a
    // narrower and a wider start are covered.
    RunScenarios({
        {"999999 does not widen",
         {"txtInput1=999999", "click optAdd"},
         {{"lblOutput", "999999"}, {"Width", "5760"}}},
        {"1000000 widens to 7460",
         {"txtInput1=1000000", "click optAdd"},
         {{"Width", "7460"}, {"lblOutput.Width", "2795"}, {"cmdMemMinus1.Left", "6860"}}},
        {"-1000000 in the second answer widens",
         {"txtInput3=1000000", "click optSubtract2"},
         {{"lblOutput2", "-1000000"}, {"Width", "7460"}}},
        {"a narrow window is widened",
         {"size 4000 4665", "txtInput1=2000000", "click optAdd"},
         {{"Width", "7460"}}},
        {"a user-widened window is not narrowed by an answer",
         {"size 9000 4665", "txtInput1=2000000", "click optAdd"},
         {{"Width", "9000"}}},
        {"nor by a second answer",
         {"size 9000 4665", "txtInput3=2000000", "click optAdd2"},
         {{"lblOutput2", "2000000"}, {"Width", "9000"}}},
        {"small answers never narrow",
         {"txtInput1=2000000", "click optAdd", "txtInput1=3"},
         {{"lblOutput", "3"}, {"Width", "7460"}}},
    });
}

// Upload moves equation two up. The first answer goes into First Value, Third Value into Second
// Value, and the second operator replaces the first. For example, 6*7 with /4 becomes 42/4 = 10.5.
// Equation two is then cleared: Third Value and its answer go back to 0, its operator is unchosen,
// and its buttons are hidden.
TEST(EquationChain, UploadMovesEquationTwoIntoEquationOne) {
    // Without a second operator, the click is refused with words and nothing moves. The button
    // shows while Third Value reads as non-zero: -2 shows it, and a lone "-", which reads as zero,
    // hides it again.
    RunScenarios({
        {"example: 10 + 5",
         {"txtInput1=10", "click optAdd", "click optAdd2", "txtInput3=5", "click cmdUpload"},
         {{"txtInput1", "10"},
          {"optAdd.Value", "1"},
          {"txtInput2", "5"},
          {"lblOutput", "15"},
          {"lblOutputb", "15"},
          {"txtInput3", "0"},
          {"lblOutput2", "0"},
          {"optAdd2.Value", "0"},
          {"cmdUpload.Visible", "0"},
          {"cmdMemPlus2.Visible", "0"},
          {"cmdMemMinus2.Visible", "0"}}},
        {"the second operator replaces the first",
         {"txtInput1=6", "txtInput2=7", "click optMultiply", "click optDivide2", "txtInput3=4",
          "click cmdUpload"},
         {{"txtInput1", "42"},
          {"txtInput2", "4"},
          {"optDivide.Value", "1"},
          {"optMultiply.Value", "0"},
          {"lblOutput", "10.5"},
          {"optDivide2.Value", "0"},
          {"lblOutput2", "0"},
          {"cmdMemPlus2.Visible", "0"}}},
        {"no second operator: equation two has no answer to move up",
         {"txtInput1=3", "click optAdd", "txtInput3=4", "click cmdUpload"},
         {{"Refusal", "cmdUpload: Choose an operator for equation two first"},
          {"txtInput1", "3"},
          {"txtInput2", "0"},
          {"optAdd.Value", "1"},
          {"lblOutput", "3"}}},
        {"upload is shown exactly while Third Value reads as non-zero",
         {"txtInput3=-2"},
         {{"cmdUpload.Visible", "1"}}},
        {"upload hides again", {"txtInput3=-2", "txtInput3=-"}, {{"cmdUpload.Visible", "0"}}},
    });
}

// Worked numbers: 10 / "5x" reads the 5 and gives 2, with the text kept. "1 2" reads as 12, so 2 *
// 12 = 24 after upload. 1e600 * 1e600 leaves the answer at 0, its value before. A Second Value of
// 1e1000 leaves 2 + 3 = 5 in place.
TEST(EquationChain, MendedFaults) {
    // An upload whose second answer is too large is refused with one beep, words in Refusal and a
    // mark on lblOutput2, and no box moves. In the last case, 8 + 2 = 10 and 10 / 4 gives 2.5.
    // Switching to - gives 6 and 6 / 4 = 1.5, so the second answer follows with no old value left.
    RunScenarios({
        {"divide zero test falls back to the lenient reading",
         {"txtInput1=10", "txtInput2=5x", "click optDivide"},
         {{"lblOutput", "2"}, {"txtInput2", "5x"}}},
        {"upload with a third value that is not a whole number",
         {"txtInput1=2", "click optAdd", "click optMultiply2", "txtInput3=1 2", "click cmdUpload"},
         {{"txtInput1", "2"},
          {"txtInput2", "12"},
          {"lblOutput", "24"},
          {"optMultiply.Value", "1"}}},
        {"a product too large keeps the answer",
         {"txtInput1=1e600", "click optMultiply", "txtInput2=1e600"},
         {{"lblOutput", "0"}, {"txtInput2", "1e600"}}},
        {"an operand too large keeps the answer",
         {"txtInput1=2", "click optAdd", "txtInput2=3", "txtInput2=1e1000"},
         {{"lblOutput", "5"}, {"txtInput2", "1e1000"}}},
        {"upload refuses a second answer too large, and says why",
         {"txtInput1=2", "click optAdd", "click optAdd2", "txtInput3=1e1000", "click cmdUpload"},
         {{"txtInput1", "2"},
          {"txtInput2", "0"},
          {"txtInput3", "1e1000"},
          {"lblOutput2.Stale", "Too large to compute"},
          {"Beeps", "1"},
          {"Refusal", "cmdUpload: Too large to compute"}}},
        {"second answer follows under / (and no stale answer remains)",
         {"txtInput1=8", "txtInput2=2", "click optAdd", "click optDivide2", "txtInput3=4",
          "click optSubtract"},
         {{"lblOutput", "6"}, {"lblOutput2", "1.5"}}},
    });
}

}  // namespace

namespace {

// An answer that its equation does not have keeps its text, marked with why, until the
// equation has one again; "First Answer" and a stored row carry the mark with it.
TEST(EquationChain, AKeptAnswerSaysItIsNotCurrent) {
    using testing_support::RunScenarios;
    // Two of the mark texts are checked below; the rest are written out in the scenarios that
    // expect them.
    const char* const zero = "Cannot divide by zero";
    // The mark for a result or operand beyond the range that can be computed; compare "Too small
    // to show" for the other end of the range.
    const char* const large = "Too large to compute";
    // Worked numbers: 10/5 = 2 stays, marked, once the divisor is emptied. A divisor of 4 gives
    // 2.5 and removes the mark. For "6/2+1", 3 + 1 = 4 is kept when the divisor becomes 0. A
    // divisor of 4 then gives 1.5 and 2.5, and optAdd gives 6 + 0 = 6 and 7. Sto writes the kept 2
    // into lblMem5a with its mark, and the mark moves with the row to lblMem5b.
    RunScenarios({
        {"10 / 5, then Backspace to 0",
         {"txtInput1=10", "click optDivide", "txtInput2=5", "txtInput2="},
         {{"txtInput2", "0"},
          {"lblOutput", "2"},
          {"lblOutput.Stale", zero},
          {"lblOutputb.Stale", zero}}},
        {"the mark goes with the next answer",
         {"txtInput1=10", "click optDivide", "txtInput2=5", "txtInput2=", "txtInput2=4"},
         {{"lblOutput", "2.5"}, {"lblOutput.Stale", ""}, {"lblOutputb.Stale", ""}}},
        {"another operator has an answer",
         {"txtInput1=10", "click optDivide", "txtInput2=5", "txtInput2=", "click optAdd"},
         {{"lblOutput", "10"}, {"lblOutput.Stale", ""}}},
        {"1e999 * 10 is too large",
         {"txtInput1=1e999", "click optMultiply", "txtInput2=1", "txtInput2=10"},
         {{"lblOutput", "1E+999"}, {"lblOutput.Stale", large}}},
        {"1e-999 / 10 is too small to show",
         {"txtInput1=1e-999", "click optDivide", "txtInput2=1", "txtInput2=10"},
         {{"lblOutput", "1E-999"}, {"lblOutput.Stale", "Too small to show"}}},
        {"an operand too large",
         {"txtInput1=1", "click optAdd", "txtInput2=1e1000"},
         {{"lblOutput", "1"}, {"lblOutput.Stale", large}}},
        {"the second equation: a zero divisor in Third Value",
         {"txtInput1=6", "click optAdd", "click optDivide2", "txtInput3=3", "txtInput3=0"},
         {{"lblOutput2", "2"}, {"lblOutput2.Stale", zero}, {"lblOutput.Stale", ""}}},
        {"a second answer from a kept first answer is kept too, for the same reason",
         {"txtInput1=8", "click optDivide", "txtInput2=2", "click optAdd2", "txtInput3=1",
          "txtInput2=0", "txtInput3=3"},
         {{"lblOutput", "4"},
          {"lblOutput.Stale", zero},
          {"lblOutput2", "5"},
          {"lblOutput2.Stale", zero}}},
        {"6/2+1, then divisor 0: the second answer is kept, then current again",
         {"keys 6/2+1", "txtInput2=0"},
         {{"lblOutput2", "4"}, {"lblOutput2.Stale", zero}}},
        {"and current again once the first answer is",
         {"keys 6/2+1", "txtInput2=0", "txtInput2=4"},
         {{"lblOutput", "1.5"}, {"lblOutput2", "2.5"}, {"lblOutput2.Stale", ""}}},
        {"a second operator chosen on a kept first answer keeps the second answer",
         {"txtInput1=8", "click optDivide", "txtInput2=2", "txtInput2=0", "click optMultiply2"},
         {{"lblOutput2", "0"}, {"lblOutput2.Stale", zero}}},
        {"the first operator changed to one that has an answer makes both current",
         {"keys 6/2+1", "txtInput2=0", "click optAdd"},
         {{"lblOutput", "6"}, {"lblOutput2", "7"}, {"lblOutput2.Stale", ""}}},
        {"no operator: nothing is computed, and there is no answer yet",
         {"txtInput1=1e1000", "txtInput2=0"},
         {{"lblOutput", "0"}, {"lblOutput.Stale", "Choose an operator for equation one first"}}},
        {"Sto stores the kept answer marked",
         {"txtInput1=10", "click optDivide", "txtInput2=5", "txtInput2=", "click cmdEnter"},
         {{"lblMem3a", "0"}, {"lblMem5a", "2"}, {"lblMem5a.Stale", zero}}},
        {"the mark moves down with its row, and a clear takes it",
         {"txtInput1=10", "click optDivide", "txtInput2=5", "txtInput2=", "click cmdEnter",
          "txtInput2=5", "click cmdEnter"},
         {{"lblMem5a.Stale", ""}, {"lblMem5b", "2"}, {"lblMem5b.Stale", zero}}},
        {"Reset clears the mark",
         {"txtInput1=10", "click optDivide", "txtInput2=5", "txtInput2=", "click cmdEnter",
          "click cmdReset"},
         {{"lblOutput.Stale", ""}, {"lblOutputb.Stale", ""}, {"lblMem5a.Stale", ""}}},
        {"upload clears the second answer's mark",
         {"txtInput1=6", "click optAdd", "click optDivide2", "txtInput3=3", "txtInput3=0",
          "txtInput3=2", "click cmdUpload"},
         {{"lblOutput2", "0"}, {"lblOutput2.Stale", ""}}},
    });
}

// A typed number too small to show is no zero: it stays as typed, and an answer computed
// from it is marked.
TEST(EquationChain, ANumberTooSmallToShowIsMarked) {
    using testing_support::RunScenarios;
    // The mark for a value that is not zero but is too small to be shown.
    const char* const small = "Too small to show";
    // 2 * 1e-400 gives 2E-400 and is current. An exponent of -99999999999999999999 makes the
    // answer marked. Two Backspaces turn 1e-4000 into 1e-40, giving 2E-40 with no mark. Leaving
    // the box keeps 1e-4000 as typed rather than making it 0. Dividing by it gives a quotient that
    // is marked as too large.
    RunScenarios({
        {"1e-400 key by key is a number",
         {"keys 2*1e-400"},
         {{"txtInput2", "1e-400"}, {"lblOutput", "2E-400"}, {"Focus", "txtInput2"}}},
        {"and on, to a longer exponent",
         {"keys 2*1e-99999999999999999999"},
         {{"txtInput2", "1e-99999999999999999999"}, {"lblOutput.Stale", small}}},
        {"and back into range",
         {"keys 2*1e-4000", "keys \b\b"},
         {{"txtInput2", "1e-40"}, {"lblOutput", "2E-40"}, {"lblOutput.Stale", ""}}},
        {"leaving the box keeps it",
         {"keys 2*1e-4000", "leave txtInput2"},
         {{"txtInput2", "1e-4000"}, {"lblOutput.Stale", small}}},
        {"as a divisor, the quotient is too large",
         {"keys 2/1e-4000"},
         {{"txtInput2", "1e-4000"}, {"lblOutput.Stale", "Too large to compute"}}},
    });
}

}  // namespace

namespace {

using testing_support::RunScenarios;

// Where the reading of a value box stops before the end of its text, the box says what it
// reads as, and every answer computed from it says so; a number still being typed does not.
TEST(EquationChain, NothingIsReadInPartInSilence) {
    // The note set on each answer computed from a value that was read only in part.
    const std::string part = "Computed from a value read only in part";
    // Worked numbers: "12.5%" reads as 12.5, so 80 * 12.5 = 1000, and both first answers carry the
    // note. "1.2.3" reads as 1.2, "5x" as 5 and "3,5" as 3. "6*7x+1" reads 7, so 42 and 43 are
    // both noted. "1x" in Third Value notes only the second answer. Whole numbers such as " 12 ",
    // "1 2" and "1e5" are never noted. Half-typed "1e-" is noted only once the box is left.
    RunScenarios({
        {"80*12.5%",
         {"keys 80*12.5%"},
         {{"txtInput2", "12.5%"},
          {"txtInput2.ReadAs", "12.5"},
          {"lblOutput", "1000"},
          {"lblOutput.Note", part},
          {"lblOutputb.Note", part},
          {"lblOutput2.Note", ""}}},
        {"1.2.3, 5x and 3,5 each read in part",
         {"txtInput1=1.2.3", "txtInput2=5x", "txtInput3=3,5"},
         {{"txtInput1.ReadAs", "1.2"}, {"txtInput2.ReadAs", "5"}, {"txtInput3.ReadAs", "3"}}},
        {"no operator: no answer is computed from it",
         {"txtInput1=5x"},
         {{"txtInput1.ReadAs", "5"}, {"lblOutput.Note", ""}}},
        {"the second answer from a first one read in part",
         {"keys 6*7x+1"},
         {{"txtInput2.ReadAs", "7"}, {"lblOutput.Note", part}, {"lblOutput2.Note", part}}},
        {"Third Value alone",
         {"keys 6*7+1x"},
         {{"txtInput3.ReadAs", "1"}, {"lblOutput.Note", ""}, {"lblOutput2.Note", part}}},
        {"a number being typed is not marked",
         {"keys 1e-"},
         {{"txtInput1", "1e-"}, {"txtInput1.ReadAs", ""}}},
        {"but once left it is", {"keys 1e-", "leave txtInput1"}, {{"txtInput1.ReadAs", "1"}}},
        {"whole numbers are not marked",
         {"txtInput1= 12 ", "txtInput2=1 2", "txtInput3=1e5"},
         {{"txtInput1.ReadAs", ""}, {"txtInput2.ReadAs", ""}, {"txtInput3.ReadAs", ""}}},
        {"mended, the marks go",
         {"keys 80*12.5%", "keys \b"},
         {{"txtInput2.ReadAs", ""}, {"lblOutput.Note", ""}}},
        {"the operator chosen after the value",
         {"txtInput1=5x", "click optAdd"},
         {{"lblOutput", "5"}, {"lblOutput.Note", part}}},
    });
}

}  // namespace
