// SPDX-License-Identifier: GPL-3.0-or-later
// A sum typed as it is said, key by key from a fresh start (focus in First Value).
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

// Worked chains: in "1+2+3+4", the third "+" is typed in Third Value and uploads. First Value
// becomes 1 + 2 = 3, Second Value 3 and the first answer 6; then 4 gives 6 + 4 = 10 with no beep.
// "2*3-1/2" gives 6 - 1 = 5 before "/" uploads, and 2 then gives 5 / 2 = 2.5.
TEST(KeyEntry, OperatorKeysChooseAndMoveOn) {
    // After "6*", a Backspace steps back to First Value, and "+" then replaces * with +, so 7
    // gives 6 + 7 = 13. The Second Value left selected, 9, is replaced by the next digit but still
    // gives 6*9 = 54 until then. The operator key hides cmdMemRcl1, as a click would, and gives 6
    // + 7 = 13.
    RunScenarios({
        {"6*7 in three keys",
         {"keys 6*7"},
         {{"txtInput1", "6"},
          {"optMultiply.Value", "1"},
          {"txtInput2", "7"},
          {"lblOutput", "42"},
          {"lblOutputb", "42"},
          {"cmdMemPlus1.Visible", "1"},
          {"Focus", "txtInput2"}}},
        {"6*7+1 chains on in the second equation",
         {"keys 6*7+1"},
         {{"lblOutput", "42"},
          {"optAdd2.Value", "1"},
          {"txtInput3", "1"},
          {"lblOutput2", "43"},
          {"cmdUpload.Visible", "1"},
          {"Focus", "txtInput3"}}},
        {"1+2+3+4 runs on through upload",
         {"keys 1+2+3+4"},
         {{"txtInput1", "3"},
          {"optAdd.Value", "1"},
          {"txtInput2", "3"},
          {"lblOutput", "6"},
          {"optAdd2.Value", "1"},
          {"txtInput3", "4"},
          {"lblOutput2", "10"},
          {"Focus", "txtInput3"},
          {"Beeps", "0"}}},
        {"a chain of other operators: 2*3-1/2",
         {"keys 2*3-1/2"},
         {{"txtInput1", "6"},
          {"optSubtract.Value", "1"},
          {"txtInput2", "1"},
          {"lblOutput", "5"},
          {"optDivide2.Value", "1"},
          {"lblOutput2", "2.5"}}},
        {"an operator key again changes the operator",
         {"keys 6*", "keys \b+7"},
         {{"optAdd.Value", "1"}, {"optMultiply.Value", "0"}, {"lblOutput", "13"}}},
        {"the next box's text is selected, so the next digit replaces it",
         {"txtInput2=9", "keys 6*"},
         {{"Focus", "txtInput2"}, {"txtInput2.Selected", "9"}, {"lblOutput", "54"}}},
        {"the operator chosen is heard as focus moves on", {"keys 6*"}, {{"Heard", "optMultiply"}}},
        {"an operator key hides MR, as a click does",
         {"txtInput1=6", "click optMultiply", "txtInput2=7", "click cmdMemPlus1", "click txtInput1",
          "enter txtInput1", "keys +"},
         {{"cmdMemRcl1.Visible", "0"}, {"lblOutput", "13"}}},
    });
}

// "+" and "-" where a number or its exponent begins are its sign; "*" and "/" never go in.
TEST(KeyEntry, SignsAndExponentsStayTypable) {
    // Worked numbers: "+4" at the start chooses add over First Value's 0, giving 0 + 4 = 4.
    // "1e-3*1000" keeps the exponent's sign and gives 1, and "1E+2/4" gives 25. "0-5" takes "-" as
    // the operator after a typed 0, giving -5. "8/-2" gives -4. A lone "-" becomes 0 when "*"
    // leaves the box, so 0 * 3 = 0. At the caret, "-" becomes a sign before 12 but an operator
    // before -12.
    RunScenarios({
        {"-5", {"keys -5"}, {{"txtInput1", "-5"}, {"optSubtract.Value", "0"}}},
        {"-2*-3", {"keys -2*-3"}, {{"txtInput2", "-3"}, {"lblOutput", "6"}}},
        {"+ at the start chooses add",
         {"keys +4"},
         {{"txtInput1", "0"}, {"optAdd.Value", "1"}, {"txtInput2", "4"}, {"lblOutput", "4"}}},
        {"1e-3*1000",
         {"keys 1e-3*1000"},
         {{"txtInput1", "1e-3"}, {"txtInput2", "1000"}, {"lblOutput", "1"}}},
        {"1E+2 with a capital E", {"keys 1E+2/4"}, {{"txtInput1", "1E+2"}, {"lblOutput", "25"}}},
        {"- over a whole value that Tab selected is the operator",
         {"txtInput1=12", "tab txtInput2", "tab txtInput1", "keys -"},
         {{"txtInput1", "12"}, {"optSubtract.Value", "1"}, {"Focus", "txtInput2"}}},
        {"- over a 0 that Tab selected is a sign",
         {"tab txtInput2", "tab txtInput1", "keys -"},
         {{"txtInput1", "-"}, {"optSubtract.Value", "0"}}},
        {"after a typed 0, a sign is an operator as * is",
         {"keys 0-5"},
         {{"txtInput1", "0"}, {"optSubtract.Value", "1"}, {"txtInput2", "5"}, {"lblOutput", "-5"}}},
        {"* into an empty start still chooses",
         {"keys *"},
         {{"optMultiply.Value", "1"}, {"txtInput1", "0"}, {"Focus", "txtInput2"}}},
        {"a sign at the caret before an unsigned number",
         {"txtInput1=12", "enter txtInput1", "caret 0", "keys -"},
         {{"txtInput1", "-12"}}},
        {"an operator at the caret before a signed number",
         {"txtInput1=-12", "enter txtInput1", "caret 0", "keys -"},
         {{"txtInput1", "-12"}, {"optSubtract.Value", "1"}}},
        {"a sign in Second Value after an operator key",
         {"keys 8/-2"},
         {{"txtInput2", "-2"}, {"lblOutput", "-4"}}},
        {"a sign left alone becomes 0 as the box is left",
         {"keys -*3"},
         {{"txtInput1", "0"}, {"optMultiply.Value", "1"}, {"lblOutput", "0"}}},
    });
}

// Both keys run the same five scenarios, ten runs in all. The key only announces an answer and
// changes no box. It announces lblOutput from First and Second Value, even over a half-typed "-",
// and lblOutput2 from Third Value. After a refused divisor, 8/2 = 4 stays with "0" in the box.
TEST(KeyEntry, EqualsAndEnterRepeatTheAnswer) {
    // "=" and the carriage return that stands for Enter.
    for (const char* key : {"=", "\r"}) {
        // The key becomes one "keys" step, appended in the same way after the typing steps of each
        // scenario.
        const std::string keys = std::string("keys ") + key;
        // Each scenario name carries the key, so a failure names which of the two keys it came
        // from.
        RunScenarios({
            {std::string("at the start: ") + key,
             {keys},
             {{"txtInput1", "0"}, {"Heard", "lblOutput"}, {"Focus", "txtInput1"}}},
            {std::string("after 6*7: ") + key,
             {"keys 6*7", keys},
             {{"txtInput2", "7"}, {"lblOutput", "42"}, {"Heard", "lblOutput"}}},
            {std::string("in First Value, half typed: ") + key,
             {"keys -", keys},
             {{"txtInput1", "-"}, {"Heard", "lblOutput"}}},
            {std::string("in Third Value: ") + key,
             {"keys 6*7+1", keys},
             {{"txtInput3", "1"}, {"lblOutput2", "43"}, {"Heard", "lblOutput2"}}},
            {std::string("after a refused divisor: ") + key,
             {"keys 8/2", "keys \b0", keys},
             {{"txtInput2", "0"}, {"lblOutput", "4"}, {"Heard", "lblOutput"}}},
        });
    }
}

// A zero divisor being typed is not divided by, and the digit after it counts.
TEST(KeyEntry, AZeroDivisorWhileTyping) {
    // Worked numbers: with the divisor still 0, the answer stays 0, its value before. "02" reads
    // 2, giving 8/2 = 4, and "0.5" gives 16. In "8/2+0/", the "/" typed in Third Value uploads 4 +
    // 0. First Value becomes 4, the first answer 4 and optDivide2 is chosen, with no beep.
    RunScenarios({
        {"8/0 then 2", {"keys 8/0"}, {{"txtInput2", "0"}, {"lblOutput", "0"}}},
        {"8/02", {"keys 8/02"}, {{"txtInput2", "02"}, {"lblOutput", "4"}}},
        {"8/0.5", {"keys 8/0.5"}, {{"txtInput2", "0.5"}, {"lblOutput", "16"}}},
        {"8/2+0/ chains on to a divide",
         {"keys 8/2+0/"},
         {{"txtInput1", "4"}, {"lblOutput", "4"}, {"optDivide2.Value", "1"}, {"Beeps", "0"}}},
    });
}

// Keys that cannot act each ring the bell and change nothing else. In the Third Value cases, 6*7 =
// 42 keeps its value, and "5x" reads 5 for 42 + 5 = 47, yet no upload happens. In Simple mode, a
// "-" after "*" still goes in as a sign, giving 6 * -7 = -42. A typed letter goes in without a
// beep.
TEST(KeyEntry, KeysThatCannotActSoundTheBell) {
    // The "5x" case is refused because Third Value has no strict reading to upload, although its
    // partial reading of 5 still gives lblOutput2 = 47.
    RunScenarios({
        {"Simple mode: a sign still goes in",
         {"pick mnuSimple", "keys 6*-7"},
         {{"lblOutput", "-42"}}},
        {"Third Value with no second operator: no equation two to move up",
         {"keys 6*7", "tab txtInput3", "keys 3+"},
         {{"Beeps", "1"},
          {"txtInput1", "6"},
          {"lblOutput", "42"},
          {"txtInput3", "3"},
          {"Focus", "txtInput3"}}},
        {"Third Value with letters: no strict reading to upload",
         {"keys 6*7+5x", "keys *"},
         {{"Beeps", "1"}, {"txtInput1", "6"}, {"txtInput3", "5x"}, {"lblOutput2", "47"}}},
        {"a typed letter goes in as ever", {"keys 6x"}, {{"txtInput1", "6x"}, {"Beeps", "0"}}},
    });
}

// Backspace in a box where nothing is typed yet steps back to the value before.
TEST(KeyEntry, BackspaceStepsBack) {
    // Backspace in an untouched Second Value returns focus to First Value with nothing selected,
    // caret at its end, and the chosen operator kept. So "6*\b5" mends 6 into 65. From Third Value
    // it goes back to Second Value's 7. A digit typed there is deleted first: "6*7\b" leaves "0"
    // and stays.
    RunScenarios({
        {"to First Value, caret at its end",
         {"keys 6*\b"},
         {{"Focus", "txtInput1"}, {"txtInput1.Selected", ""}, {"optMultiply.Value", "1"}}},
        {"the caret moves to the end from where it was left",
         {"keys 65", "caret 0", "keys *\b"},
         {{"Focus", "txtInput1"}, {"txtInput1.Caret", "2"}, {"txtInput1.Selected", ""}}},
        {"and on, to mend it", {"keys 6*\b5"}, {{"txtInput1", "65"}, {"Focus", "txtInput1"}}},
        {"from Third Value to Second Value",
         {"keys 6*7+\b"},
         {{"Focus", "txtInput2"}, {"txtInput2", "7"}}},
        {"Backspace in First Value deletes as ever", {"keys 12\b"}, {{"txtInput1", "1"}}},
        {"a typed digit is deleted before stepping back",
         {"keys 6*7\b"},
         {{"Focus", "txtInput2"}, {"txtInput2", "0"}}},
    });
}

// An operator in Third Value moves equation two up whatever number Third Value reads, zero
// included, so the chain runs on as a left-to-right calculator's does.
TEST(KeyEntry, AnOperatorInThirdValueUploadsAZero) {
    // Worked numbers: "6*7+0*" uploads 42 + 0. First Value becomes 42, the first answer 42 and
    // optMultiply2 is chosen, though cmdUpload stays hidden. In "6*7*.+5", the lone point goes up
    // as 0, so 42 * 0 = 0 and then 0 + 5 = 5. A lone "-" and a zero divisor in Third Value are
    // refused, leaving First Value at 6 or 2.
    RunScenarios({
        {"the upload button stays hidden on a zero, the key uploads",
         {"keys 6*7+0", "keys *"},
         {{"cmdUpload.Visible", "0"},
          {"txtInput1", "42"},
          {"optAdd.Value", "1"},
          {"txtInput2", "0"},
          {"lblOutput", "42"},
          {"optMultiply2.Value", "1"},
          {"Focus", "txtInput3"},
          {"txtInput3.Selected", "0"},
          {"Beeps", "0"}}},
        {"a point alone in Third Value goes up as its zero: 6*7*.+5 is 5",
         {"keys 6*7*.+5"},
         {{"txtInput1", "42"},
          {"txtInput2", "0"},
          {"lblOutput", "0"},
          {"lblOutput2", "5"},
          {"Beeps", "0"}}},
        {"a sign alone is no value yet: 6*7*-+ is refused, and the 5 after it",
         {"keys 6*7*-+5"},
         {{"txtInput1", "6"},
          {"txtInput2", "7"},
          {"txtInput3", "-"},
          {"lblOutput2.Stale", "Type the third value first"},
          {"Beeps", "2"}}},
        {"a zero divisor in Third Value is no answer to upload",
         {"keys 2*3/0*"},
         {{"txtInput1", "2"},
          {"optDivide2.Value", "1"},
          {"optMultiply2.Value", "0"},
          {"Beeps", "1"},
          {"Focus", "txtInput3"}}},
    });
}

// A key refused with the bell holds: the keys after it are refused too, with the bell and the
// same words, and the box keeps what it held, so nothing is built on a value the key could not
// use. Backspace mends it, and the keys go on.
TEST(KeyEntry, ARefusedKeyIsNotBuiltOn) {
    // Worked numbers: in Simple mode, "8/0/2" rings twice, once for "/" and once for the "2" after
    // it, and keeps Second Value at 0. After Backspace turns "5x" into 5, "*" uploads 42 + 5 = 47,
    // and 2 gives 94. After "0" is deleted from "2*3/0*", 4 uploads 6 / 4 = 1.5, and 5 gives 7.5.
    RunScenarios({
        {"Simple mode 8/0/2",
         {"pick mnuSimple", "keys 8/0/2"},
         {{"Beeps", "2"},
          {"Refusal", "txtInput2: Cannot divide by zero"},
          {"Focus", "txtInput2"},
          {"txtInput2", "0"},
          {"lblOutput.Stale", "Cannot divide by zero"}}},
        {"Third Value with letters, then a digit",
         {"keys 6*7+5x*2"},
         {{"Beeps", "2"},
          {"Refusal", "txtInput3: Only part of this value is read: mend it first"},
          {"txtInput3", "5x"},
          {"lblOutput2", "47"}}},
        {"a refused upload, then a digit",
         {"keys 2*3/0*5"},
         {{"Beeps", "2"}, {"txtInput3", "0"}, {"lblOutput2.Stale", "Cannot divide by zero"}}},
        {"a held key is refused once",
         {"keys 6*7+5x*", "hold 2 3"},
         {{"Beeps", "2"}, {"txtInput3", "5x"}}},
        {"Backspace mends the letters: 6*7+5x*, Backspace, *2 is 94",
         {"keys 6*7+5x*", "keys \b*2"},
         {{"Refusal", ""}, {"txtInput1", "42"}, {"txtInput2", "5"}, {"lblOutput2", "94"}}},
        {"Backspace mends the divisor: 2*3/0*, Backspace, 4*5 is 7.5",
         {"keys 2*3/0*", "keys \b4*5"},
         {{"Refusal", ""}, {"txtInput2", "4"}, {"lblOutput", "1.5"}, {"lblOutput2", "7.5"}}},
    });
}

// A second point in a number is refused in words, and holds as every refusal does; a zero after
// its leading zero does nothing, as on a pocket calculator. The number stays one, and the zero
// rule never turns it into a "0" that the next key would take for one still to be given.
TEST(KeyEntry, KeysThatWouldMakeNoNumberDoNothing) {
    // The refusal text for a second decimal point; the box name comes first, as in every other
    // refusal.
    const char* const onePoint = "txtInput2: A number has only one decimal point";
    // Worked numbers: "6*0..5" rings twice and keeps "0.", so 6 * 0 = 0 with no note. "2*1.2.3"
    // keeps "1.2" whole, with no partial-read note, giving 2.4. After Backspace, "1.3" gives 2.6.
    // "6*-005" keeps "-05" and gives -30. In "6*00-5", the second zero leaves a typed "0", so "-"
    // becomes the second operator and 0 - 5 = -5.
    RunScenarios({
        {"6*0..5: the second point and the 5 are refused",
         {"keys 6*0..5"},
         {{"Refusal", onePoint},
          {"Beeps", "2"},
          {"txtInput2", "0."},
          {"lblOutput", "0"},
          {"lblOutput.Note", ""}}},
        {"6*..5 alike", {"keys 6*..5"}, {{"Refusal", onePoint}, {"txtInput2", "."}}},
        {"2*1.2.3 is 2*1.2, read whole",
         {"keys 2*1.2.3"},
         {{"Refusal", onePoint},
          {"txtInput2", "1.2"},
          {"lblOutput", "2.4"},
          {"txtInput2.ReadAs", ""}}},
        {"Backspace, and the number goes on: 2*1.2.\b3 is 2*1.3",
         {"keys 2*1.2.\b3"},
         {{"Refusal", ""}, {"txtInput2", "1.3"}, {"lblOutput", "2.6"}}},
        {"a point typed over a selection that holds the first",
         {"keys 2*1.5", "tab txtInput3", "tab txtInput2", "keys .5"},
         {{"txtInput2", ".5"}, {"lblOutput", "1"}}},
        {"6*-005 is -30", {"keys 6*-005"}, {{"txtInput2", "-05"}, {"lblOutput", "-30"}}},
        {"6*00-5 is -5: the second zero leaves the first a typed one",
         {"keys 6*00-5"},
         {{"txtInput2", "0"}, {"optSubtract2.Value", "1"}, {"lblOutput2", "-5"}}},
        {"a zero after a point goes in", {"keys 6*0.05"}, {{"lblOutput", "0.3"}}},
        {"a zero after a digit goes in", {"keys 6*100"}, {{"lblOutput", "600"}}},
        {"a second leading zero is not refused aloud",
         {"keys 6*005"},
         {{"Beeps", "0"}, {"Refusal", ""}, {"lblOutput", "30"}}},
    });
}

// Backspace steps back only from a box not typed in since focus reached it: a typed "0" is
// deleted like any other digit.
TEST(KeyEntry, BackspaceDeletesATypedZero) {
    // The first case ends with Second Value at "0" and First Value at 6: one Backspace deletes the
    // typed zero, and neither of the two Backspaces steps back. Tab away and back makes the box
    // untouched again, so Backspace steps back to First Value. After "1+2+3+", the upload leaves
    // Third Value untouched, so Backspace reaches Second Value's 3.
    RunScenarios({
        {"a second Backspace stays too",
         {"keys 6*0\b\b"},
         {{"Focus", "txtInput2"}, {"txtInput1", "6"}, {"txtInput2", "0"}}},
        {"reached again by Tab, it steps back",
         {"keys 6*0", "tab txtInput3", "tab txtInput2", "keys \b"},
         {{"Focus", "txtInput1"}, {"txtInput1.Selected", ""}}},
        {"after an upload, Third Value is not typed in",
         {"keys 1+2+3+", "keys \b"},
         {{"Focus", "txtInput2"}, {"txtInput2", "3"}}},
    });
}

// "+" is a sign only after an exponent's "e"; "-" is one where a number begins. On a whole
// value that Tab selected both are the operator, so a value mended on the way reads as said.
TEST(KeyEntry, SignsOnlyWhereANumberBegins) {
    // Worked numbers: "6*+" chooses optAdd2 over the untouched zero and moves to Third Value. "-"
    // is a sign over the 0 that Backspace left, after the caret past an untyped 0, and after an
    // operator key over a kept 9. Each time this gives 6 * -5 = -30.
    RunScenarios({
        {"+ on a zero chooses add", {"keys 6*+"}, {{"optAdd2.Value", "1"}, {"Focus", "txtInput3"}}},
        {"- on the 0 that Backspace left is a sign",
         {"keys 6*7\b-5"},
         {{"txtInput2", "-5"}, {"lblOutput", "-30"}}},
        {"- with the caret after a 0 not typed replaces it",
         {"keys 6*", "caret 1", "keys -5"},
         {{"txtInput2", "-5"}, {"lblOutput", "-30"}}},
        {"- after an operator key over a kept value is a sign",
         {"txtInput2=9", "keys 6*-5"},
         {{"txtInput2", "-5"}, {"lblOutput", "-30"}}},
        {"6*-5", {"keys 6*-5"}, {{"lblOutput", "-30"}}},
    });
}

}  // namespace

namespace {

using testing_support::RunScenarios;

// "=" or Enter ends a sum: a number typed next begins a new one from First Value; an
// operator goes on from the answer; Backspace, Delete, a caret key or a click go back to
// editing.
TEST(KeyEntry, EnterEndsASum) {
    // Both keys run the same eleven scenarios, 22 runs in all.
    for (const char* end : {"\r", "="}) {
        // The ending key is put between the typing, so "6*7" + end + "5*3" is a single keys step.
        const std::string after = std::string(end);
        // Worked numbers: after the end, "5*3" starts over in First Value and gives 15, and
        // "1+2+3" then "4*5" clears Third Value and gives 20. An operator goes on from the answer:
        // "+1" gives 42 + 1 = 43. A sign over a Tab-selected value does too: 42 - 2 = 40, then * 3
        // = 120. After Backspace, a caret key, a click, or focus moving away and back, the box is
        // edited again: "75" gives 450.
        RunScenarios({
            {"6*7, Enter, 5*3 is 15",
             {"keys 6*7" + after + "5*3"},
             {{"txtInput1", "5"}, {"txtInput2", "3"}, {"lblOutput", "15"}, {"Focus", "txtInput2"}}},
            {"1+2+3= then 4*5 is 20",
             {"keys 1+2+3" + after + "4*5"},
             {{"txtInput1", "4"}, {"txtInput3", "0"}, {"lblOutput", "20"}}},
            {"a new sum begins with a point",
             {"keys 6*7" + after + ".5*4"},
             {{"txtInput1", ".5"}, {"lblOutput", "2"}}},
            {"a sign over a whole value that Tab selected goes on from the answer",
             {"keys 6*", "keys 7", "tab txtInput3", "tab txtInput2", "keys " + after + "-2*3"},
             {{"txtInput1", "42"}, {"lblOutput", "40"}, {"lblOutput2", "120"}}},
            {"a new sum begins with a sign over a 0 still to be given",
             {"keys 6*7+" + after + "-2*3"},
             {{"txtInput1", "-2"}, {"lblOutput", "-6"}}},
            {"an operator goes on from the answer",
             {"keys 6*7" + after + "+1"},
             {{"txtInput1", "6"}, {"optAdd2.Value", "1"}, {"lblOutput2", "43"}}},
            {"Backspace goes back to editing",
             {"keys 6*7" + after + "\b5"},
             {{"txtInput1", "6"}, {"txtInput2", "5"}, {"lblOutput", "30"}}},
            {"a caret key goes back to editing",
             {"keys 6*7" + after, "arrow", "keys 5"},
             {{"txtInput2", "75"}, {"lblOutput", "450"}}},
            {"a click goes back to editing",
             {"keys 6*7" + after, "click txtInput2", "keys 5"},
             {{"txtInput1", "6"}, {"txtInput2", "75"}}},
            {"focus away and back goes back to editing",
             {"keys 6*7" + after, "tab txtInput3", "tab txtInput2", "keys 5"},
             {{"txtInput1", "6"}, {"txtInput2", "5"}, {"lblOutput", "30"}}},
            {"another box is not the ended sum",
             {"keys 6*7" + after, "enter txtInput1", "keys 2"},
             {{"txtInput1", "62"}, {"txtInput2", "7"}}},
        });
    }
}

// Escape in a value box clears the sum, operators included; the memory and store stay.
TEST(KeyEntry, EscapeClearsTheSum) {
    // After 4 + 4, M+ and Sto, and then "6*7+1" and Escape, all three values and both answers are
    // 0, and no operator is chosen. dblMemory keeps the 8 and lblMem1a keeps the 4. Focus goes to
    // First Value with its 0 selected, and lblOutput is announced. Typing "5*3" after Escape gives
    // 15.
    RunScenarios({
        {"in Third Value",
         {"txtInput1=4", "click optAdd", "txtInput2=4", "click cmdMemPlus1", "click cmdEnter",
          "tab txtInput1", "keys 6*7+1", "keys \x1b"},
         {{"txtInput1", "0"},
          {"txtInput2", "0"},
          {"txtInput3", "0"},
          {"lblOutput", "0"},
          {"lblOutput2", "0"},
          {"optMultiply.Value", "0"},
          {"optAdd2.Value", "0"},
          {"dblMemory", "8"},
          {"lblMem1a", "4"},
          {"Focus", "txtInput1"},
          {"txtInput1.Selected", "0"},
          {"Heard", "lblOutput"}}},
        {"and typing begins anew",
         {"keys 6*7\x1b"
          "5*3"},
         {{"lblOutput", "15"}}},
    });
}

// In Simple mode equation one chains on: an operator in Second Value carries the answer into
// First Value.
TEST(KeyEntry, SimpleModeChainsInEquationOne) {
    // Worked numbers: in Simple mode, "+" in Second Value carries 6 * 7 = 42 into First Value,
    // chooses optAdd and leaves optAdd2 unchosen, so 1 gives 43. "1+2+3+4" gives 10. A kept
    // answer, 8/2 = 4 with the divisor set to 0, is not carried. The "+" is refused with a beep,
    // and First Value stays 8 under optDivide.
    RunScenarios({
        {"6*7+1 is 43",
         {"pick mnuSimple", "keys 6*7+1"},
         {{"txtInput1", "42"},
          {"optAdd.Value", "1"},
          {"txtInput2", "1"},
          {"lblOutput", "43"},
          {"optAdd2.Value", "0"},
          {"Focus", "txtInput2"},
          {"Beeps", "0"}}},
        {"1+2+3+4 is 10", {"pick mnuSimple", "keys 1+2+3+4"}, {{"lblOutput", "10"}}},
        {"Second Value selected at once",
         {"pick mnuSimple", "keys 6*7-"},
         {{"txtInput2.Selected", "0"}, {"lblOutput", "42"}, {"Heard", "optMultiply,optSubtract"}}},
        {"a kept answer is carried nowhere",
         {"pick mnuSimple", "keys 8/2", "txtInput2=0", "arrow", "keys +"},
         {{"txtInput1", "8"},
          {"Beeps", "1"},
          {"Refusal", "txtInput2: Cannot divide by zero"},
          {"optDivide.Value", "1"}}},
    });
}

// A key held down repeats: it never steps back a box, chooses a second operator or types an
// operator into the next box.
TEST(KeyEntry, HeldKeysStayInTheirBox) {
    // A held key's repeats do not step back a box. "12" held under Backspace empties Third Value
    // to 0, and a later fresh Backspace stays there too, leaving Second Value at 7. "+" held
    // chooses optAdd only, never optAdd2. Held Enter or Escape is announced once, and Escape still
    // clears.
    RunScenarios({
        {"a fresh Backspace stays where the user typed",
         {"keys 6*7+12", "hold \b 8", "keys \b"},
         {{"Focus", "txtInput3"}, {"txtInput3", "0"}, {"txtInput2", "7"}}},
        {"+ held after a number",
         {"keys 6", "hold + 5"},
         {{"optAdd.Value", "1"},
          {"optAdd2.Value", "0"},
          {"txtInput2", "0"},
          {"Focus", "txtInput2"}}},
        {"Enter held is heard once", {"keys 6*7", "hold \r 4"}, {{"Heard", "lblOutput"}}},
        {"Escape held clears and is heard once",
         {"keys 6*7", "hold \x1b 3"},
         {{"Heard", "lblOutput"}, {"txtInput2", "0"}, {"Focus", "txtInput1"}}},
    });
}

// An answer kept from before is not the sum's: memory and upload take nothing from it.
TEST(KeyEntry, AKeptAnswerIsNoOperand) {
    // Worked numbers: after 6/2 = 3 is kept over a zero divisor, M+ and M- leave dblMemory at 0,
    // with a beep and words naming the answer. "5/1\b" keeps 5 over a deleted divisor. Neither
    // cmdUpload nor an operator key typed in Third Value moves anything up from it, and First
    // Value stays 5.
    RunScenarios({
        {"M+ on a kept answer",
         {"keys 6/2", "txtInput2=0", "click cmdMemPlus1"},
         {{"dblMemory", "0"},
          {"Beeps", "1"},
          {"Refusal", "lblOutput: Cannot divide by zero"},
          {"lblMemShow", "0"}}},
        {"M- on a kept second answer",
         {"keys 6/2+1", "txtInput2=0", "click cmdMemMinus2"},
         {{"dblMemory", "0"}, {"Beeps", "1"}, {"Refusal", "lblOutput2: Cannot divide by zero"}}},
        {"upload on a kept second answer",
         {"keys 6/2+1", "txtInput2=0", "click cmdUpload"},
         {{"txtInput1", "6"}, {"txtInput3", "1"}, {"optAdd2.Value", "1"}, {"Beeps", "1"}}},
        {"upload of a kept first answer, no second operator chosen",
         {"keys 5/1\b", "tab txtInput3", "keys 3", "click cmdUpload"},
         {{"lblOutput.Stale", "Cannot divide by zero"},
          {"txtInput1", "5"},
          {"txtInput2", "0"},
          {"txtInput3", "3"},
          {"Beeps", "1"},
          {"Refusal", "cmdUpload: Cannot divide by zero"}}},
        {"an operator key in Third Value uploads nothing from a kept first answer",
         {"keys 5/1\b", "tab txtInput3", "keys 3+"},
         {{"txtInput1", "5"},
          {"optDivide.Value", "1"},
          {"txtInput2", "0"},
          {"txtInput3", "3"},
          {"lblOutput", "5"},
          {"Beeps", "1"},
          {"Focus", "txtInput3"}}},
        {"an operator key in Third Value on a kept answer",
         {"keys 6/2+1", "txtInput2=0", "enter txtInput3", "keys *"},
         {{"txtInput1", "6"}, {"optMultiply2.Value", "0"}, {"Beeps", "1"}}},
    });
}

}  // namespace

namespace {

using testing_support::RunScenarios;

// A click on an operator moves on as typing it does: equation one's to Second Value, equation
// two's to Third Value, its text selected. A click only chooses: it uploads nothing.
TEST(KeyEntry, AClickOnAnOperatorMovesOn) {
    // Worked numbers: a click on optMultiply moves to Second Value with its 9 selected. After
    // "6*7", a click on optAdd2 and then 1 gives 43. Clicked from Third Value, optMultiply2
    // replaces + and gives 42 * 1 = 42 without an upload, while typing "*" there uploads.
    // optSubtract clicked from Third Value goes back to Second Value, so 2 gives 4 and 5.
    RunScenarios({
        {"Second Value selected, so the next digit replaces it",
         {"txtInput2=9", "keys 6", "click optMultiply"},
         {{"Focus", "txtInput2"}, {"txtInput2.Selected", "9"}}},
        {"equation two's operator moves on to Third Value",
         {"keys 6*7", "click optAdd2", "keys 1"},
         {{"optAdd2.Value", "1"},
          {"txtInput3", "1"},
          {"lblOutput2", "43"},
          {"Focus", "txtInput3"}}},
        {"clicked in Third Value, equation two's operator chooses and uploads nothing",
         {"keys 6*7+1", "click optMultiply2"},
         {{"txtInput1", "6"},
          {"optMultiply2.Value", "1"},
          {"optAdd2.Value", "0"},
          {"lblOutput2", "42"},
          {"Focus", "txtInput3"},
          {"txtInput3.Selected", "1"}}},
        {"typed in Third Value, an operator uploads",
         {"keys 6*7+1*"},
         {{"txtInput1", "42"}, {"optAdd.Value", "1"}, {"optMultiply2.Value", "1"}}},
        {"equation one's operator from Third Value goes back to Second Value",
         {"keys 6*7+1", "click optSubtract", "keys 2"},
         {{"optSubtract.Value", "1"}, {"txtInput2", "2"}, {"lblOutput", "4"}, {"lblOutput2", "5"}}},
        {"a - after the click is the number's sign",
         {"keys 6", "click optMultiply", "keys -5"},
         {{"txtInput2", "-5"}, {"lblOutput", "-30"}}},
        {"a sum ended by Enter goes on from the click",
         {"keys 6*7\r", "click optAdd2", "keys 1"},
         {{"txtInput1", "6"}, {"lblOutput2", "43"}}},
        {"Simple mode: on to Second Value",
         {"pick mnuSimple", "keys 8", "click optDivide", "keys 2"},
         {{"lblOutput", "4"}, {"Focus", "txtInput2"}}},
    });
}

// Keys of the sum typed while a button or a value has focus go to the value box last left, as
// it was left; Enter and Space stay a focused button's.
TEST(KeyEntry, KeysReachTheSumWhereverFocusIs) {
    // Worked numbers: after "6*", clicking Sto, an answer, a caption or M+ leaves focus in Second
    // Value, so 7 gives 42. On Sto reached by Tab, 5 follows the 7 left there and gives 75 and
    // 450, while a selected 0 is replaced, giving 30. Enter presses the focused Sto. A box hidden
    // by Simple mode sends keys to Second Value.
    RunScenarios({
        {"a click on Sto leaves focus in the box",
         {"keys 6*", "click cmdEnter", "keys 7"},
         {{"lblOutput", "42"}, {"Focus", "txtInput2"}, {"lblMem1a", "6"}}},
        {"a click on an answer or a caption leaves it too",
         {"keys 6*", "click lblOutput", "click lblInput1", "keys 7"},
         {{"lblOutput", "42"}, {"Focus", "txtInput2"}}},
        {"a click on M+ leaves it too",
         {"keys 6*7", "click cmdMemPlus1", "keys \b5"},
         {{"dblMemory", "42"}, {"lblOutput", "30"}, {"Focus", "txtInput2"}}},
        {"a digit on Sto reached by Tab goes on after the 7 left there",
         {"keys 6*7", "tab cmdEnter", "keys 5"},
         {{"txtInput2", "75"}, {"lblOutput", "450"}, {"Focus", "txtInput2"}}},
        {"a digit replaces the 0 left selected",
         {"keys 6*", "tab cmdEnter", "keys 5"},
         {{"txtInput2", "5"}, {"lblOutput", "30"}}},
        {"an operator on a button chooses and moves on",
         {"keys 6*7", "tab cmdEnter", "keys +1"},
         {{"optAdd2.Value", "1"}, {"lblOutput2", "43"}, {"Focus", "txtInput3"}}},
        {"Escape on a button clears the sum",
         {"keys 6*7", "tab cmdEnter", "keys \x1b"},
         {{"txtInput1", "0"}, {"txtInput2", "0"}, {"Focus", "txtInput1"}}},
        {"Backspace on a button steps back from an untouched box",
         {"keys 6*", "tab cmdEnter", "keys \b"},
         {{"Focus", "txtInput1"}, {"txtInput1", "6"}}},
        {"Enter on a button presses it",
         {"keys 6*7", "tab cmdEnter", "keys \r"},
         {{"lblMem1a", "6"}, {"lblMem5a", "42"}, {"Focus", "cmdEnter"}}},
        {"a box gone from sight: keys go to the one before it",
         {"keys 6*7+1", "tab cmdEnter2", "pick mnuSimple", "keys 2"},
         {{"txtInput2", "2"}, {"Focus", "txtInput2"}}},
    });
}

// A refused key says why in words beside the box it was typed in, with the bell; the words stay
// until Backspace, Delete, a caret key, a click, focus move or change, a menu pick or Escape.
TEST(KeyEntry, ARefusedKeySaysWhy) {
    // The refusal text for an operator typed in Third Value before equation two has one.
    const char* const chooseFirst = "txtInput3: Choose an operator for equation two first";
    // A refusal's words name the box and the reason: no second operator, a kept answer, a partial
    // or half-typed value, a zero divisor, or equation one's operators being out of the window.
    // The words stay through the next refused key, such as the 4 after "5x*". They go with
    // Backspace, Delete (\x7f), Escape, a menu pick, a caret key, a click, focus moving or a
    // change. A key that acts, like the "+" in "6*7+1+", leaves none.
    RunScenarios({
        {"Third Value with no second operator",
         {"keys 6*7", "tab txtInput3", "keys 3+"},
         {{"Refusal", chooseFirst}, {"Beeps", "1"}, {"txtInput3", "3"}}},
        {"and with a second operator, the kept answer says why",
         {"keys 5/1\b", "click optAdd2", "enter txtInput3", "keys 3+"},
         {{"Refusal", "txtInput3: Cannot divide by zero"}, {"txtInput1", "5"}, {"txtInput3", "3"}}},
        {"Third Value read only in part",
         {"keys 6*7+5x*"},
         {{"Refusal", "txtInput3: Only part of this value is read: mend it first"}}},
        {"Third Value half typed",
         {"keys 6*7+1e*"},
         {{"Refusal", "txtInput3: Finish this number first"}, {"txtInput3", "1e"}}},
        {"a zero divisor in Third Value",
         {"keys 2*3/0*"},
         {{"Refusal", "txtInput3: Cannot divide by zero"}}},
        {"Simple mode 8/0/",
         {"pick mnuSimple", "keys 8/0/"},
         {{"Refusal", "txtInput2: Cannot divide by zero"}}},
        {"equation one's operators out of the window",
         {"size 5730 2550", "keys 6", "size 2500 2550", "keys /"},
         {{"Refusal", "txtInput1: Enlarge the window to reach equation one"},
          {"optDivide.Value", "0"},
          {"Focus", "txtInput1"}}},
        {"the words stay with the next key",
         {"keys 6*7+5x*4"},
         {{"Refusal", "txtInput3: Only part of this value is read: mend it first"},
          {"txtInput3", "5x"}}},
        {"with Backspace they go", {"keys 6*7+5x*\b"}, {{"Refusal", ""}}},
        {"with Delete too", {"keys 6*7+5x*\x7f"}, {{"Refusal", ""}}},
        {"with Escape", {"keys 6*7+5x*\x1b"}, {{"Refusal", ""}}},
        {"with a menu pick", {"keys 6*7+5x*", "pick mnuAdvanced"}, {{"Refusal", ""}}},
        {"with a caret key too", {"keys 6*7+5x*", "arrow"}, {{"Refusal", ""}}},
        {"with a click on an operator",
         {"keys 6/2", "txtInput2=0", "click cmdMemPlus1", "click optAdd"},
         {{"Refusal", ""}}},
        {"with a click on another button",
         {"keys 6/2", "txtInput2=0", "click cmdMemPlus1", "click cmdEnter"},
         {{"Refusal", ""}}},
        {"with a click into the box", {"keys 6*7+5x*", "click txtInput3"}, {{"Refusal", ""}}},
        {"with focus moving on", {"keys 6*7+5x*", "tab txtInput1"}, {{"Refusal", ""}}},
        {"with a change", {"keys 6*7+5x*", "txtInput3=5"}, {{"Refusal", ""}}},
        {"a key that goes on says nothing", {"keys 6*7+1+"}, {{"Refusal", ""}, {"Beeps", "0"}}},
    });
}

}  // namespace

namespace {

using testing_support::RunScenarios;

// An equation with no operator yet takes an operator key typed in its second value as its own,
// while that value is still to be given; after a number there the key is refused, with words.
TEST(KeyEntry, AnEquationWithNoOperatorTakesTheKey) {
    // Worked numbers: after "4", Tab and then "+2" in the untouched Second Value choose optAdd and
    // give 4 + 2 = 6 without a beep, in both modes. Once 5 is typed there, "+" is refused. After
    // "6+7+8" and an upload, First Value is 13, Second Value 8 and the answer 21. Then "*" in
    // Third Value becomes equation two's operator, so 21 * 2 = 42.
    RunScenarios({
        {"4, Tab, +2 is 6",
         {"keys 4", "tab txtInput2", "keys +2"},
         {{"optAdd.Value", "1"},
          {"optAdd2.Value", "0"},
          {"txtInput2", "2"},
          {"lblOutput", "6"},
          {"Focus", "txtInput2"},
          {"Beeps", "0"}}},
        {"the key is heard and leaves the box selected",
         {"keys 4", "tab txtInput2", "keys *"},
         {{"optMultiply.Value", "1"}, {"txtInput2.Selected", "0"}, {"Heard", "optMultiply"}}},
        {"a - there is still the number's sign",
         {"keys 4", "tab txtInput2", "keys -2"},
         {{"txtInput2", "-2"}, {"optSubtract.Value", "0"}}},
        {"after a number typed there, refused",
         {"keys 4", "tab txtInput2", "keys 5+"},
         {{"Refusal", "txtInput2: Choose an operator for equation one first"},
          {"Beeps", "1"},
          {"optAdd2.Value", "0"},
          {"txtInput2", "5"},
          {"Focus", "txtInput2"}}},
        {"in Simple mode too: 4, Tab, +2 is 6",
         {"pick mnuSimple", "keys 4", "tab txtInput2", "keys +2"},
         {{"optAdd.Value", "1"}, {"txtInput1", "4"}, {"lblOutput", "6"}, {"Beeps", "0"}}},
        {"after upload, Third Value takes equation two's: 6+7+8, upload, *2 is 42",
         {"keys 6+7+8", "click cmdUpload", "keys *2"},
         {{"txtInput1", "13"},
          {"txtInput2", "8"},
          {"lblOutput", "21"},
          {"optMultiply2.Value", "1"},
          {"txtInput3", "2"},
          {"lblOutput2", "42"},
          {"Focus", "txtInput3"},
          {"Beeps", "0"}}},
        {"Third Value reached by Tab with no second operator",
         {"keys 6*7", "tab txtInput3", "keys /2"},
         {{"optDivide2.Value", "1"}, {"lblOutput2", "21"}, {"Focus", "txtInput3"}}},
    });
}

}  // namespace
