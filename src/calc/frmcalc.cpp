// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmcalc.h"

#include <string>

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

FrmCalc::FrmCalc(platform::Application& app, platform::Form& help, platform::Form& about)
    : Form(app, "frmCalc", "Quarnel", {2160, 2070, 7335, 5250}, platform::BorderStyle::Sizable),
      imgLogo(Add<platform::Image>("imgLogo", Place{120, 0, 1905, 525}, ":/quarnel/logo.png")),
      cmdReset(Add<CommandButton>("cmdReset", Place{2280, 120, 1575, 375},
                                  //: Button: clears the values, answers, operators, memory and
                                  //: store, and gives the window back its start-up size
                                  QT_TRANSLATE_NOOP("frmCalc", "Reset"))),
      cmdExit(Add<CommandButton>("cmdExit", Place{3960, 120, 1575, 375},
                                 //: Button: closes the calculator
                                 QT_TRANSLATE_NOOP("frmCalc", "Exit"))),
      cmdResize(Add<CommandButton>("cmdResize", Place{5640, 120, 1575, 375},
                                   //: Button; "Contract" is a verb: makes the window narrower
                                   //: again, back to its original width after it widened for a
                                   //: long number. One line on a button as wide as Reset's
                                   QT_TRANSLATE_NOOP("frmCalc", "Contract window"))),
      lblInput1(Add<Label>("lblInput1", Place{720, 600, 735, 375},
                           //: Caption over the first value box, and that box's name to a screen
                           //: reader; the help quotes it. Little room
                           QT_TRANSLATE_NOOP("frmCalc", "First Value"))),
      lblFunction(Add<Label>("lblFunction", Place{1920, 600, 810, 255},
                             //: Caption over the four operator buttons (+ - * /) of each
                             //: equation, and the name of equation one's group of them to a
                             //: screen reader: the arithmetic operation, not a mathematical
                             //: function. One short line
                             QT_TRANSLATE_NOOP("frmCalc", "Function"))),
      lblInput2(Add<Label>("lblInput2", Place{2760, 600, 1095, 255},
                           //: Caption over the second value box of equation one, and that box's
                           //: name to a screen reader; the help quotes it
                           QT_TRANSLATE_NOOP("frmCalc", "Second Value"))),
      lblAns(Add<Label>("lblAns", Place{4440, 600, 1215, 255},
                        //: Heading over the answer of equation one (equation two has its own)
                        QT_TRANSLATE_NOOP("frmCalc", "Answer"))),
      lblEq1(Add<Label>("lblEq1", Place{0, 960, 735, 495},
                        //: Caption at the left of the first row, which holds equation one
                        //: (First Value, an operator, Second Value and its answer). Little room
                        QT_TRANSLATE_NOOP("frmCalc", "Equation One"))),
      txtInput1(Add<TextBox>("txtInput1", Place{720, 840, 1095, 765}, "0")),
      frame1(Add<platform::Frame>("frame1", Place{1920, 840, 735, 855})),
      optAdd(Add<OptionButton>("optAdd", Place{0, 0, 375, 375}, "+", &frame1)),
      optSubtract(Add<OptionButton>("optSubtract", Place{360, 0, 375, 375}, "-", &frame1)),
      optMultiply(Add<OptionButton>("optMultiply", Place{0, 360, 375, 375}, "*", &frame1)),
      optDivide(Add<OptionButton>("optDivide", Place{360, 360, 375, 375}, "/", &frame1)),
      txtInput2(Add<TextBox>("txtInput2", Place{2760, 840, 1095, 735}, "0")),
      cmdEnter(Add<CommandButton>("cmdEnter", Place{3960, 840, 390, 735},
                                  //: Key legend of each equation's store button, as calculators
                                  //: label it: writes the equation into the store of the last
                                  //: three equations (the history), not into the memory. The
                                  //: button is narrow: as short as "Sto"; the help quotes it
                                  QT_TRANSLATE_NOOP("frmCalc", "Sto"))),
      lblOutput(Add<Label>("lblOutput", Place{4440, 840, 1095, 735}, "0")),
      cmdMemPlus1(Add<CommandButton>("cmdMemPlus1", Place{4800, 1200, 375, 375}, "M+")),
      cmdMemMinus1(Add<CommandButton>("cmdMemMinus1", Place{5160, 1200, 375, 375}, "M-")),
      cmdMemRcl1(Add<CommandButton>("cmdMemRcl1", Place{1320, 1290, 495, 315}, "MR")),
      cmdMemRcl2(Add<CommandButton>("cmdMemRcl2", Place{3360, 1260, 495, 315}, "MR")),
      lblAnsb(Add<Label>("lblAnsb", Place{720, 1800, 975, 255},
                         //: Caption over the box at the start of equation two that repeats the
                         //: answer of equation one, its first operand; and what a screen
                         //: reader says before that box's value
                         QT_TRANSLATE_NOOP("frmCalc", "First Answer"))),
      Label1(Add<Label>("Label1", Place{1920, 1800, 810, 255},
                        QT_TRANSLATE_NOOP("frmCalc", "Function"))),
      lblInput3(Add<Label>("lblInput3", Place{2760, 1800, 1095, 255},
                           //: Caption over the value box of equation two, and that box's name
                           //: to a screen reader; the help quotes it
                           QT_TRANSLATE_NOOP("frmCalc", "Third Value"))),
      lblAns2(Add<Label>("lblAns2", Place{4440, 1800, 1095, 255},
                         //: Heading over the answer of equation two (the column's second
                         //: "Answer"): may say which, as "Answer 2"
                         platform::Text QT_TRANSLATE_NOOP3("frmCalc", "Answer", "equation two"))),
      lblEq2(Add<Label>("lblEq2", Place{0, 2160, 735, 495},
                        //: Caption at the left of the second row, which holds equation two (the
                        //: first answer, an operator, Third Value and its answer)
                        QT_TRANSLATE_NOOP("frmCalc", "Equation Two"))),
      lblOutputb(Add<Label>("lblOutputb", Place{720, 2040, 1095, 735}, "0")),
      optAdd2(Add<OptionButton>("optAdd2", Place{1920, 2040, 375, 375}, "+")),
      optSubtract2(Add<OptionButton>("optSubtract2", Place{2280, 2040, 375, 375}, "-")),
      optMultiply2(Add<OptionButton>("optMultiply2", Place{1920, 2400, 375, 375}, "*")),
      optDivide2(Add<OptionButton>("optDivide2", Place{2280, 2400, 375, 375}, "/")),
      txtInput3(Add<TextBox>("txtInput3", Place{2760, 2040, 1095, 735}, "0")),
      cmdEnter2(Add<CommandButton>("cmdEnter2", Place{3960, 2040, 390, 735},
                                   QT_TRANSLATE_NOOP("frmCalc", "Sto"))),
      lblOutput2(Add<Label>("lblOutput2", Place{4440, 2040, 1095, 735}, "0")),
      cmdMemPlus2(Add<CommandButton>("cmdMemPlus2", Place{4800, 2400, 375, 375}, "M+")),
      cmdMemMinus2(Add<CommandButton>("cmdMemMinus2", Place{5160, 2400, 375, 375}, "M-")),
      cmdMemRcl3(Add<CommandButton>("cmdMemRcl3", Place{3360, 2475, 495, 315}, "MR")),
      cmdUpload(Add<CommandButton>("cmdUpload", Place{4440, 2880, 1095, 375},
                                   //: Button: equation two becomes equation one, to go on
                                   //: chaining. The help names it ('Upload to eq1'): translate
                                   //: both alike. One line, about 12 characters
                                   QT_TRANSLATE_NOOP("frmCalc", "upload to eq1"))),
      lblDescMem(Add<Label>("lblDescMem", Place{120, 2880, 2535, 255}, " ")),
      cmdEqnClr(Add<CommandButton>(
          "cmdEqnClr", Place{1440, 2880, 375, 200},
          //: Key legend of the button that empties the store of the last three equations,
          //: beside the store's heading; as short as "Clr"
          platform::Text QT_TRANSLATE_NOOP3("frmCalc", "Clr", "empties the store"))),
      lblMem{},
      lblMemShowDesc(Add<Label>("lblMemShowDesc", Place{3960, 3360, 480, 255},
                                //: Label before the memory's value (shown while the memory is not
                                //: zero). Very little room: about four characters, as "Mem:"
                                QT_TRANSLATE_NOOP("frmCalc", "Mem:"))),
      lblMemShow(Add<Label>("lblMemShow", Place{4440, 3360, 1095, 495}, "0")),
      cmdMemClr(Add<CommandButton>(
          "cmdMemClr", Place{3960, 3600, 375, 255},
          //: Key legend of the button that sets the memory (M+, M-, MR) to zero; as short as "Clr"
          platform::Text QT_TRANSLATE_NOOP3("frmCalc", "Clr", "clears the memory"))),
      //: Menu of the window's two sizes; the help quotes it. A "&" before a letter makes it
      //: the menu's access key (Alt+letter), unique in the menu bar; without one, the first
      //: letter not taken
      mnuMode(AddMenu("mnuMode", QT_TRANSLATE_NOOP("frmCalc", "Mode"))),
      //: Item of the Mode menu: a small window with equation one only; the help quotes it. A
      //: "&" before a letter makes it the access key, unique in its menu
      mnuSimple(mnuMode.Add("mnuSimple", QT_TRANSLATE_NOOP("frmCalc", "Simple"))),
      //: Item of the Mode menu: the whole window, with equation two, memory and store. A "&"
      //: before a letter makes it the access key, unique in its menu
      mnuAdvanced(mnuMode.Add("mnuAdvanced", QT_TRANSLATE_NOOP("frmCalc", "Advanced"))),
      //: Menu title. A "&" before a letter makes it the menu's access key (Alt+letter),
      //: unique in the menu bar; without one, the first letter not taken
      mnuHelp(AddMenu("mnuHelp", QT_TRANSLATE_NOOP("frmCalc", "Help"))),
      //: Item of the Help menu (F1): opens the window of instructions, whose title is
      //: translated alike. A "&" before a letter makes it the access key, unique in its menu
      mnuHow(mnuHelp.Add("mnuHow", QT_TRANSLATE_NOOP("frmCalc", "How to use"))),
      //: Item of the Help menu: opens the window with the version; may name the program. A
      //: "&" before a letter makes it the access key, unique in its menu
      mnuAbout(mnuHelp.Add("mnuAbout", QT_TRANSLATE_NOOP("frmCalc", "About"))) {
    DescribeStore();
    DescribeLook();
    cmdEqnClr.SetVisible(false);
    mnuAdvanced.SetChecked(true);
    // Simple mode's window holds the menu bar and equation one whole: no smaller than it.
    minimumWidth = kStartWidth;
    minimumHeight = kSimpleHeight;
    mnuSimple.checkable = true;
    mnuAdvanced.checkable = true;
    // The sizes of title bars and window switchers; launchers and docks take the installed
    // icon of the desktop entry (on Wayland also the windows, by the application's ID).
    for (const int size : {16, 24, 32, 48, 64}) {
        icon.push_back({":/quarnel/icons/" + std::to_string(size) + ".png", size});
    }
    tabOrder = {&txtInput1,    &txtInput2,    &cmdEnter,    &txtInput3,    &optDivide2,
                &optMultiply2, &optSubtract2, &optAdd2,     &cmdEnter2,    &cmdExit,
                &cmdReset,     &cmdUpload,    &cmdMemPlus1, &cmdMemMinus1, &cmdMemPlus2,
                &cmdMemMinus2, &cmdMemRcl1,   &cmdMemRcl2,  &cmdMemRcl3,   &lblMemShow,
                &cmdMemClr,    &optDivide,    &optMultiply, &optSubtract,  &optAdd,
                &cmdResize,    &cmdEqnClr};

    focusFallbacks = {&txtInput1, &txtInput2, &txtInput3};
    // The keys of a sum reach it wherever focus is: on a button, a value or nowhere.
    keysForBoxes = "0123456789.+-*/=\r\x1b\b\x7f";

    DescribeReadingOrder();
    mnuHow.shortcut = "F1";

    AttachWindow(help, about);
    AttachEquationChain();
    AttachUpload();
    AttachMemory();
    AttachStore();
    AttachModes();
    AttachReset();
    AttachKeyEntry();
    AttachSharedEvents();
}

void FrmCalc::DescribeStore() {
    static constexpr int kTops[3] = {3120, 3360, 3600};
    static constexpr int kLefts[5] = {120, 960, 1200, 1800, 2040};
    static constexpr int kWidths[3][5] = {
        {615, 255, 750, 255, 1815}, {615, 255, 615, 255, 1815}, {615, 255, 750, 255, 1815}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            const std::string name = "lblMem" + std::to_string(column + 1) + char('a' + row);
            lblMem[row][column] = &Add<Label>(
                name, Place{kLefts[column], kTops[row], kWidths[row][column], 255}, " ");
        }
    }
}

void FrmCalc::DescribeReadingOrder() {
    readingOrder = {&imgLogo,    &cmdReset,    &cmdExit,      &cmdResize,    &lblEq1,
                    &lblInput1,  &txtInput1,   &cmdMemRcl1,   &lblFunction,  &frame1,
                    &lblInput2,  &txtInput2,   &cmdMemRcl2,   &cmdEnter,     &lblAns,
                    &lblOutput,  &cmdMemPlus1, &cmdMemMinus1, &lblEq2,       &lblAnsb,
                    &lblOutputb, &Label1,      &optAdd2,      &optSubtract2, &optMultiply2,
                    &optDivide2, &lblInput3,   &txtInput3,    &cmdMemRcl3,   &cmdEnter2,
                    &lblAns2,    &lblOutput2,  &cmdMemPlus2,  &cmdMemMinus2, &cmdUpload,
                    &lblDescMem, &cmdEqnClr};
    for (auto& row : lblMem)
        readingOrder.insert(readingOrder.end(), std::begin(row), std::end(row));
    readingOrder.insert(readingOrder.end(), {&lblMemShowDesc, &lblMemShow, &cmdMemClr});
    frame1.meaning.accessibleName = QT_TRANSLATE_NOOP("frmCalc", "Function");
    //: Name, to a screen reader, of the group of the four operator buttons (+ - * /) of
    //: equation two: "second" is of the second equation, not a calculator's shift key
    windowGroupName = QT_TRANSLATE_NOOP("frmCalc", "Second function");
}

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
