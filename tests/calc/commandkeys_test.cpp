// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command keys: each presses the button a click would, in the row that holds
// focus, and says why beside the right control where that button is hidden, out of sight or
// refuses; a held key acts once.
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

// Each scenario types 6*7 into equation one, answer 42, or 6*7+1, which carries 42 into equation
// two and adds 1 in Third Value for 43; a memory key takes the answer of the row that holds focus,
// or of the box last left when focus is on Exit or nowhere. Ctrl+P adds and Ctrl+Shift+P
// subtracts: P, P, Shift+P gives 42+42-42 = 42, and Shift+P on equation two gives 0-43 = -43.
TEST(CommandKeys, MemoryKeysTakeTheAnswerOfTheRowWithFocus) {
    // Each entry is a scenario's name, its steps and the values expected after them, keyed by
    // control or property name. Ctrl+R puts 42 in the box it reaches: after Escape, 42 in
    // txtInput1 plus 1 reads 43, and from Exit it lands in txtInput2, so 6*42 reads 252.
    RunScenarios({
        {"6*7, Ctrl+P",
         {"keys 6*7", "press Ctrl+P"},
         {{"dblMemory", "42"},
          {"lblMemShow", "42"},
          {"lblMemShow.Visible", "1"},
          {"cmdMemClr.Visible", "1"},
          {"Refusal", ""},
          {"Beeps", "0"}}},
        {"Ctrl+P twice, Ctrl+Shift+P once",
         {"keys 6*7", "press Ctrl+P", "press Ctrl+P", "press Ctrl+Shift+P"},
         {{"dblMemory", "42"}}},
        {"in Third Value: the second answer",
         {"keys 6*7+1", "press Ctrl+P"},
         {{"dblMemory", "43"}}},
        {"on equation one's Sto: the first answer",
         {"keys 6*7+1", "tab cmdEnter", "press Ctrl+P"},
         {{"dblMemory", "42"}}},
        {"on equation two's operator: the second answer",
         {"keys 6*7+1", "tab txtInput1", "tab optAdd2", "press Ctrl+Shift+P"},
         {{"dblMemory", "-43"}}},
        {"on Exit: the row of the box last left",
         {"keys 6*7+1", "tab cmdExit", "press Ctrl+P"},
         {{"dblMemory", "43"}}},
        {"focus nowhere: the row of the box last left",
         {"keys 6*7", "leave txtInput2", "press Ctrl+P"},
         {{"dblMemory", "42"}}},
        {"Ctrl+R recalls into the box with focus, its number done",
         {"keys 6*7", "press Ctrl+P", "tab txtInput3", "press Ctrl+R", "keys 5"},
         {{"txtInput3", "5"}, {"dblMemory", "42"}}},
        {"6*7, Ctrl+P, Escape, Ctrl+R: a new sum from 42",
         {"keys 6*7", "press Ctrl+P", "keys \x1b", "press Ctrl+R", "keys +1"},
         {{"txtInput1", "42"}, {"optAdd.Value", "1"}, {"lblOutput", "43"}}},
        {"Ctrl+R on Exit recalls into the box last left",
         {"keys 6*7", "press Ctrl+P", "tab cmdExit", "press Ctrl+R"},
         {{"txtInput2", "42"}, {"lblOutput", "252"}}},
        {"Ctrl+L clears the memory",
         {"keys 6*7", "press Ctrl+P", "press Ctrl+L"},
         {{"dblMemory", "0"}, {"lblMemShow.Visible", "0"}, {"cmdMemClr.Visible", "0"}}},
    });
}

// Ctrl+S stores the row's operands, operator and answer in the first slot (6, *, 7, 42), or
// equation two's 42+1 = 43 from Third Value. Ctrl+U moves equation two up: its 42, + and 1 fill
// equation one, which then reads 43, and the lower row goes back to 0.
TEST(CommandKeys, StoreUploadAndExitKeysPressTheirButtons) {
    // Ctrl+Q unloads the calculator; with How to use open, that form stays loaded and Ended stays
    // 0, against 1 without it.
    RunScenarios({
        {"Ctrl+S in equation one",
         {"keys 6*7", "press Ctrl+S"},
         {{"lblMem1a", "6"},
          {"lblMem2a", "*"},
          {"lblMem3a", "7"},
          {"lblMem5a", "42"},
          {"cmdEqnClr.Visible", "1"}}},
        {"Ctrl+S in Third Value stores equation two",
         {"keys 6*7+1", "press Ctrl+S"},
         {{"lblMem1a", "42"}, {"lblMem2a", "+"}, {"lblMem3a", "1"}, {"lblMem5a", "43"}}},
        {"Ctrl+S in Simple mode",
         {"pick mnuSimple", "keys 2+3", "press Ctrl+S"},
         {{"lblMem5a", "5"}}},
        {"Ctrl+Shift+L clears the store",
         {"keys 6*7", "press Ctrl+S", "press Ctrl+S", "press Ctrl+Shift+L"},
         {{"lblMem1a", " "}, {"lblMem1b", " "}, {"lblDescMem", " "}, {"cmdEqnClr.Visible", "0"}}},
        {"Ctrl+U moves equation two up",
         {"keys 6*7+1", "press Ctrl+U"},
         {{"txtInput1", "42"},
          {"optAdd.Value", "1"},
          {"txtInput2", "1"},
          {"lblOutput", "43"},
          {"txtInput3", "0"},
          {"lblOutput2", "0"},
          {"cmdUpload.Visible", "0"}}},
        {"Ctrl+Q exits", {"press Ctrl+Q"}, {{"frmCalc.Loaded", "0"}, {"Ended", "1"}}},
        {"Ctrl+Q leaves How to use open",
         {"pick mnuHow", "press Ctrl+Q"},
         {{"frmCalc.Loaded", "0"}, {"frmCalc_Help.Loaded", "1"}, {"Ended", "0"}}},
    });
}

// Where the button is hidden, out of sight or would refuse, the key says why, with the bell,
// beside the control it concerns, and changes nothing. A refused key does not hold: the next
// key typed goes in; but MR's holds in its box, as a key refused there does.
TEST(CommandKeys, AreRefusedInWordsWhereTheButtonCouldNotBePressed) {
    // Refusal reads as the control the words are said beside, a colon, then the words; Beeps
    // counts bells. Only MR's refusal holds: after it the 5 is refused too, for 2 bells, until
    // Delete answers it and 5 goes in with the one bell; after M+ of 0 the 5 goes straight in.
    RunScenarios({
        {"M+ of an answer 0",
         {"press Ctrl+P"},
         {{"dblMemory", "0"},
          {"Refusal", "lblOutput: No answer to add to memory"},
          {"Beeps", "1"}}},
        {"M- of equation two's answer 0",
         {"keys 6*7", "tab txtInput3", "press Ctrl+Shift+P"},
         {{"dblMemory", "0"}, {"Refusal", "lblOutput2: No answer to subtract from memory"}}},
        {"M+ in Simple mode",
         {"keys 6*7", "pick mnuSimple", "press Ctrl+P"},
         {{"dblMemory", "0"}, {"Refusal", "lblOutput: Choose Advanced in the Mode menu first"}}},
        {"M+ of a kept answer: the button's own refusal",
         {"keys 6*7", "click optDivide", "txtInput2=0", "press Ctrl+P"},
         {{"dblMemory", "0"}, {"Refusal", "lblOutput: Cannot divide by zero"}}},
        {"MR with the memory empty",
         {"press Ctrl+R"},
         {{"txtInput1", "0"}, {"Refusal", "txtInput1: The memory is empty"}}},
        {"... holds in its box, as a key refused there does: the 5 is refused too",
         {"press Ctrl+R", "keys 5"},
         {{"txtInput1", "0"}, {"Refusal", "txtInput1: The memory is empty"}, {"Beeps", "2"}}},
        {"... until it is answered: Delete, then 5 goes in",
         {"press Ctrl+R", "keys \x7f", "keys 5"},
         {{"txtInput1", "5"}, {"Refusal", ""}, {"Beeps", "1"}}},
        {"another refused key does not hold: M+ of 0, then 5 goes in",
         {"press Ctrl+P", "keys 5"},
         {{"txtInput1", "5"}, {"Refusal", ""}, {"Beeps", "1"}}},
        {"MR in Simple mode",
         {"keys 6*7", "press Ctrl+P", "pick mnuSimple", "press Ctrl+R"},
         {{"txtInput2", "7"}, {"Refusal", "txtInput2: Choose Advanced in the Mode menu first"}}},
        {"memory Clr with the memory empty",
         {"press Ctrl+L"},
         {{"Refusal", "txtInput1: The memory is empty"}}},
        {"store Clr with nothing stored",
         {"press Ctrl+Shift+L"},
         {{"Refusal", "lblDescMem: No saved equations to clear"}}},
        {"upload with Third Value 0: nothing to upload",
         {"keys 6*7", "press Ctrl+U"},
         {{"txtInput1", "6"}, {"Refusal", "txtInput3: Third Value is 0: nothing to upload"}}},
        {"upload in Simple mode",
         {"keys 6*7", "pick mnuSimple", "press Ctrl+U"},
         {{"Refusal", "txtInput2: Choose Advanced in the Mode menu first"}}},
        {"upload of a kept first answer: the button's own refusal",
         {"keys 6*7", "click optDivide", "txtInput2=0", "tab txtInput3", "keys 5", "press Ctrl+U"},
         {{"txtInput1", "6"}, {"Refusal", "cmdUpload: Cannot divide by zero"}}},
    });
}

// A key held down acts once: the repeats X sends do nothing, and a refused key is refused
// once, with one bell.
TEST(CommandKeys, AHeldKeyActsOnce) {
    // hold names a key and a number; whatever the number, the key acts once: M+ held leaves 42,
    // not a multiple, M- leaves -42, Sto fills lblMem1a while lblMem1b stays blank, and a refused
    // key rings once. A new press after the release adds again: 42+42 = 84.
    RunScenarios({
        {"M+ held", {"keys 6*7", "hold Ctrl+P 5"}, {{"dblMemory", "42"}}},
        {"M- held", {"keys 6*7", "hold Ctrl+Shift+P 3"}, {{"dblMemory", "-42"}}},
        {"Sto held", {"keys 6*7", "hold Ctrl+S 3"}, {{"lblMem1a", "6"}, {"lblMem1b", " "}}},
        {"upload held",
         {"keys 6*7+1", "hold Ctrl+U 3"},
         {{"txtInput1", "42"}, {"txtInput2", "1"}, {"lblOutput", "43"}}},
        {"a refused key held", {"hold Ctrl+P 4"}, {{"Beeps", "1"}}},
        {"a press after the release acts again",
         {"keys 6*7", "hold Ctrl+P 3", "press Ctrl+P"},
         {{"dblMemory", "84"}}},
    });
}

}  // namespace
