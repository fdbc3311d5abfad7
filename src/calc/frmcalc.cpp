// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmcalc.h"

#include <string>

#include "translatable.h"

namespace calc {

using platform::Place;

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

}  // namespace calc
