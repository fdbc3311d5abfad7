// SPDX-License-Identifier: GPL-3.0-or-later
// A number that moves from one control to another takes with it what it rests on.
#include <gtest/gtest.h>

#include "calcdriver.h"
#include "scenarios.h"

namespace {

using testing_support::RunScenarios;

const char* const kNote = "Computed from a value read only in part";
const char* const kMark = "read in part";

// Upload, the Simple mode chain, MR, M+ and Sto carry the mark of a value read only in part
// ("1,5" reads as 1 in English; a pasted "12,50 €" as 12) into the box, answer, memory or row
// that the number goes to; a box carrying it keeps it until its text changes.
TEST(ValueFacts, MarksTravelWithTheNumber) {
    RunScenarios({
        {"the upload button carries Third Value's mark into Second Value",
         {"txtInput1=2", "click optAdd", "click optMultiply2", "txtInput3=3x", "click cmdUpload"},
         {{"txtInput1.Mark", ""},
          {"txtInput2", "3"},
          {"txtInput2.Mark", kMark},
          {"lblOutput", "6"},
          {"lblOutput.Note", kNote}}},
        {"edited, a carried mark goes",
         {"txtInput1=1,5", "keys +2+3+4", "txtInput1=7"},
         {{"txtInput1.Mark", ""},
          {"lblOutput", "10"},
          {"lblOutput.Note", ""},
          {"lblOutput2", "14"},
          {"lblOutput2.Note", ""}}},
        {"Escape leaves no mark on a carried zero",
         {"txtInput1=5x", "keys *0+0+", "keys \x1b"},
         {{"txtInput1", "0"}, {"txtInput1.Mark", ""}, {"lblOutput.Note", ""}}},
        {"Simple mode's chain carries the mark into First Value",
         {"pick mnuSimple", "txtInput1=5x", "keys *2+1"},
         {{"txtInput1", "10"},
          {"txtInput1.Mark", kMark},
          {"lblOutput", "11"},
          {"lblOutput.Note", kNote}}},
        {"Sto of equation one on a carried mark, and the row's mark moves down with it",
         {"txtInput1=1,5", "keys +2+3+4", "click cmdEnter", "txtInput1=7", "click cmdEnter"},
         {{"lblMem5a", "10"},
          {"lblMem5a.Note", ""},
          {"lblMem1b", "3"},
          {"lblMem5b", "6"},
          {"lblMem5b.Note", kNote}}},
        {"the store's Clr takes the marks",
         {"keys 1+2+", "txtInput3=1,5", "click cmdEnter2", "click cmdEqnClr"},
         {{"lblMem5a", " "}, {"lblMem5a.Note", ""}}},
        {"M+ of an answer read in part: the memory says so, and MR carries it",
         {"txtInput1=5x", "click optMultiply", "txtInput2=2", "click cmdMemPlus1", "click optAdd2",
          "click txtInput3", "click cmdMemRcl3"},
         {{"dblMemory", "10"},
          {"lblMemShow", "10"},
          {"lblMemShow.Note", kNote},
          {"txtInput3", "10"},
          {"txtInput3.Mark", kMark},
          {"lblOutput2.Note", kNote}}},
        {"the memory keeps the note through a clean M+",
         {"txtInput1=5x", "click optMultiply", "txtInput2=2", "click cmdMemPlus1", "txtInput1=5",
          "click cmdMemPlus1"},
         {{"dblMemory", "20"}, {"lblMemShow.Note", kNote}}},
        {"emptied, the memory forgets it",
         {"txtInput1=5x", "click optMultiply", "txtInput2=2", "click cmdMemPlus1",
          "click cmdMemMinus1", "txtInput1=5", "click cmdMemPlus1"},
         {{"dblMemory", "10"}, {"lblMemShow.Note", ""}}},
        {"Simple mode shows the memory display as 0, unmarked; Advanced brings the mark back",
         {"txtInput1=5x", "click optMultiply", "txtInput2=2", "click cmdMemPlus1",
          "pick mnuSimple"},
         {{"lblMemShow", "0"}, {"lblMemShow.Note", ""}}},
        {"Reset forgets it",
         {"txtInput1=5x", "click optMultiply", "txtInput2=2", "click cmdMemPlus1", "click cmdReset",
          "txtInput1=5", "click optAdd", "click cmdMemPlus1"},
         {{"dblMemory", "5"}, {"lblMemShow.Note", ""}}},
    });
}

// A pasted "1.500" that the window's language reads as 1500 is marked with what it was: that
// says how the number was read, not that only part of it was, so the sum on it is unmarked,
// and the box's mark goes with the number where it moves as it is.
TEST(ValueFacts, APastesReadingMarksTheBoxAlone) {
    testing_support::CalcDriver calc;
    calc::FrmCalc& f = calc.frmCalc;
    calc.Do("keys 2*0");
    calc.Do("tab txtInput3");
    calc.Do("txtInput3=1500");
    f.txtInput3.SetFootnote("was 1.500");
    calc.Do("click optAdd2");
    EXPECT_EQ(f.lblOutput2.Caption(), "1500");
    EXPECT_EQ(f.lblOutput2.Dotted(), "");
    calc.Do("click cmdUpload");
    EXPECT_EQ(f.txtInput2.Text(), "1500");
    EXPECT_EQ(f.txtInput2.Footnote(), "was 1.500");
    EXPECT_EQ(f.lblOutput.Caption(), "1500");
    EXPECT_EQ(f.lblOutput.Dotted(), "");
}

}  // namespace
