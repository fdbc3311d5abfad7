// SPDX-License-Identifier: GPL-3.0-or-later
// What each control of the window looks like and is called: its font, its tooltip, and what a
// screen reader names it, says of it and hears as news.
#include <iterator>
#include <string>

#include "frmcalc.h"
#include "translatable.h"

namespace calc {
namespace {

using platform::Font;
using platform::Place;

const Font kLarge{"MS Sans Serif", 12.0};
const Font kDivide{"MS Sans Serif", 9.75};
const Font kSmall{"Small Fonts", 6.75};

//: Tooltip of the MR buttons beside the value boxes
const std::string kRecallTip =
    QT_TRANSLATE_NOOP("frmCalc", "Recalls memory and pastes it into active text box");
//: Tooltip of the two "Sto" buttons: the equation is written into the store, the list of the
//: last three equations at the bottom left of the window (the history), not into the memory
const std::string kStoreTip =
    QT_TRANSLATE_NOOP("frmCalc", "Stores the equation to the three equation memory");
//: Tooltip of the M+ buttons beside each answer
const std::string kPlusTip = QT_TRANSLATE_NOOP("frmCalc", "Adds result to memory");
//: Tooltip of the M- buttons beside each answer
const std::string kMinusTip = QT_TRANSLATE_NOOP("frmCalc", "Subtracts result from memory");

}  // namespace

void FrmCalc::DescribeLook() {
    struct Entry {
        platform::Control& control;
        const Font* font;
        platform::Text toolTip;
        platform::Text accessibleName;
        platform::Text accessibleDescription;
        bool border;
        const Label* copies = nullptr;
    };
    const Entry entries[] = {
        //: Tooltip of Reset: it clears the values, answers, memory and store
        {cmdReset, nullptr, QT_TRANSLATE_NOOP("frmCalc", "Resets values and memories."), "", "",
         false},
        //: Tooltip of Exit
        {cmdExit, nullptr, QT_TRANSLATE_NOOP("frmCalc", "Quits the application"), "", "", false},
        //: Tooltip of "Contract window"
        {cmdResize, nullptr, QT_TRANSLATE_NOOP("frmCalc", "Restores window to original width"), "",
         "", false},
        {imgLogo, nullptr, "", "Quarnel", "", false},
        {txtInput1, &kLarge, "", QT_TRANSLATE_NOOP("frmCalc", "First Value"), "", false,
         &lblOutput},
        {txtInput2, &kLarge, "", QT_TRANSLATE_NOOP("frmCalc", "Second Value"), "", false,
         &lblOutput},
        {txtInput3, &kLarge, "", QT_TRANSLATE_NOOP("frmCalc", "Third Value"), "", false,
         &lblOutput2},
        //: Name, to a screen reader, of the + button: the operator as said aloud ("six plus
        //: seven"); a stored row is heard with it too ("Stored: 6 Plus 7 = 13")
        {optAdd, &kLarge, "", QT_TRANSLATE_NOOP("frmCalc", "Plus"), "", false, &lblOutput},
        //: Name, to a screen reader, of the - button: the operator as said aloud
        {optSubtract, &kLarge, "", QT_TRANSLATE_NOOP("frmCalc", "Minus"), "", false, &lblOutput},
        //: Name, to a screen reader, of the * button: the operator as said aloud ("six times
        //: seven")
        {optMultiply, nullptr, "", QT_TRANSLATE_NOOP("frmCalc", "Times"), "", false, &lblOutput},
        //: Name, to a screen reader, of the / button: the operator as said aloud
        {optDivide, &kDivide, "", QT_TRANSLATE_NOOP("frmCalc", "Divided by"), "", false,
         &lblOutput},
        //: Name, to a screen reader, of the + button of equation two: "Second" is the ordinal
        //: (of the second equation), not a unit of time
        {optAdd2, &kLarge, "", QT_TRANSLATE_NOOP("frmCalc", "Second plus"), "", false, &lblOutput2},
        //: The - button of equation two ("Second": the ordinal, not a unit of time)
        {optSubtract2, &kLarge, "", QT_TRANSLATE_NOOP("frmCalc", "Second minus"), "", false,
         &lblOutput2},
        //: The * button of equation two ("Second": the ordinal, not a unit of time)
        {optMultiply2, nullptr, "", QT_TRANSLATE_NOOP("frmCalc", "Second times"), "", false,
         &lblOutput2},
        //: The / button of equation two ("Second": the ordinal, not a unit of time)
        {optDivide2, &kDivide, "", QT_TRANSLATE_NOOP("frmCalc", "Second divided by"), "", false,
         &lblOutput2},
        //: Name, to a screen reader, of equation one's "Sto" button: writes the equation into
        //: the store (the history of the last three equations)
        {cmdEnter, nullptr, kStoreTip, QT_TRANSLATE_NOOP("frmCalc", "Store equation one"), "",
         false, &lblOutput},
        //: Name, to a screen reader, of equation two's "Sto" button
        {cmdEnter2, nullptr, kStoreTip, QT_TRANSLATE_NOOP("frmCalc", "Store equation two"), "",
         false, &lblOutput2},
        //: Said before each new answer of equation one ("Answer: 42"), not the column heading
        {lblOutput, &kLarge, "", "", QT_TRANSLATE_NOOP3("frmCalc", "Answer", "spoken"), true},
        {lblOutputb, &kLarge, "", "", QT_TRANSLATE_NOOP("frmCalc", "First Answer"), true},
        //: Said before each new answer of equation two ("Second Answer: 42"); "Second" is the
        //: ordinal
        {lblOutput2, &kLarge, "", "", QT_TRANSLATE_NOOP("frmCalc", "Second Answer"), true},
        //: Tooltip of the memory's value box
        {lblMemShow, &kLarge, QT_TRANSLATE_NOOP("frmCalc", "Displays contents of memory"), "",
         //: Said before the memory's value when it changes ("Memory: 84")
         QT_TRANSLATE_NOOP("frmCalc", "Memory"), true},
        //: Name, to a screen reader, of the M+ button beside the answer of equation one
        {cmdMemPlus1, nullptr, kPlusTip, QT_TRANSLATE_NOOP("frmCalc", "Add answer to memory"), "",
         false},
        //: Name, to a screen reader, of the M- button beside the answer of equation one
        {cmdMemMinus1, nullptr, kMinusTip,
         QT_TRANSLATE_NOOP("frmCalc", "Subtract answer from memory"), "", false},
        //: Name, to a screen reader, of the M+ button beside the answer of equation two
        {cmdMemPlus2, nullptr, kPlusTip,
         QT_TRANSLATE_NOOP("frmCalc", "Add second answer to memory"), "", false},
        //: Name, to a screen reader, of the M- button beside the answer of equation two
        {cmdMemMinus2, nullptr, kMinusTip,
         QT_TRANSLATE_NOOP("frmCalc", "Subtract second answer from memory"), "", false},
        //: Name, to a screen reader, of the MR button of the First Value box: puts the memory's
        //: value into that box
        {cmdMemRcl1, nullptr, kRecallTip,
         QT_TRANSLATE_NOOP("frmCalc", "Recall memory into First Value"), "", false},
        //: The MR button of the Second Value box, likewise
        {cmdMemRcl2, nullptr, kRecallTip,
         QT_TRANSLATE_NOOP("frmCalc", "Recall memory into Second Value"), "", false},
        //: The MR button of the Third Value box, likewise
        {cmdMemRcl3, nullptr, kRecallTip,
         QT_TRANSLATE_NOOP("frmCalc", "Recall memory into Third Value"), "", false},
        //: Tooltip of "upload to eq1"
        {cmdUpload, nullptr,
         QT_TRANSLATE_NOOP("frmCalc", "Moves the second equation to the first equation"), "", "",
         false, &lblOutput2},
        //: Tooltip of the store's "Clr" button: empties the store (the history)
        {cmdEqnClr, &kSmall, QT_TRANSLATE_NOOP("frmCalc", "Clears stored equations"),
         //: Name, to a screen reader, of the store's "Clr" button
         QT_TRANSLATE_NOOP("frmCalc", "Clear saved equations"), "", false},
        //: Tooltip of the memory's "Clr" button: sets the memory to zero
        {cmdMemClr, nullptr, QT_TRANSLATE_NOOP("frmCalc", "Clears memory"),
         //: Name, to a screen reader, of the memory's "Clr" button
         QT_TRANSLATE_NOOP("frmCalc", "Clear memory"), "", false},
    };
    for (const Entry& entry : entries) {
        platform::Look& look = entry.control.look;
        if (entry.font != nullptr) look.font = *entry.font;
        look.toolTip = entry.toolTip;
        look.border = entry.border;
        platform::Meaning& meaning = entry.control.meaning;
        meaning.accessibleName = entry.accessibleName;
        meaning.accessibleDescription = entry.accessibleDescription;
        meaning.copiedValue = entry.copies;
    }
    // The values: the answers and the memory display are spoken when they change (by their
    // descriptions); QT_TRANSLATE_NOOP("frmCalc", "First Answer") only repeats the answer.
    for (Label* value : {&lblOutput, &lblOutputb, &lblOutput2, &lblMemShow}) {
        value->look.showsValue = true;
        value->meaning.changesAreNews = value != &lblOutputb;
    }
    for (auto& row : lblMem) {
        for (Label* cell : row) cell->look.showsValue = true;
    }
    // QT_TRANSLATE_NOOP("frmCalc", "Sto") is heard as the row it stores, the newest, its
    // operator by the name its button has: "Stored: 6 Times 7 = 42".
    Label& newest = *lblMem[0][4];
    newest.meaning.changesAreNews = true;
    //: Said to a screen reader before the row just stored ("Stored: 6 Times 7 = 42"): what is
    //: stored is an equation, a row of the store (the history); agree with that word
    newest.meaning.accessibleDescription = QT_TRANSLATE_NOOP("frmCalc", "Stored");
    newest.meaning.newsReads.assign(std::begin(lblMem[0]), std::end(lblMem[0]));
    lblMem[0][1]->meaning.spokenCaptions = {{"+", QT_TRANSLATE_NOOP("frmCalc", "Plus")},
                                            {"-", QT_TRANSLATE_NOOP("frmCalc", "Minus")},
                                            {"*", QT_TRANSLATE_NOOP("frmCalc", "Times")},
                                            {"/", QT_TRANSLATE_NOOP("frmCalc", "Divided by")}};
    for (auto& row : lblMem)
        newest.meaning.newsWatches.insert(newest.meaning.newsWatches.end(), std::begin(row),
                                          std::end(row));
}

}  // namespace calc
