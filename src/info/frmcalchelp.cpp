// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmcalchelp.h"

#include <iterator>

#include "translatable.h"

namespace info {
namespace {

using platform::Place;

const platform::Font kNumberFont{"MS Sans Serif", 8.25, true};

struct Text {
    const char* name;
    Place place;
    const char* caption;
};

const Text kNumbers[] = {
    {"lblNumber1", {120, 840, 135, 375}, "1."},  {"lblNumber2", {120, 1200, 135, 375}, "2."},
    {"lblNumber3", {120, 1560, 135, 375}, "3."}, {"lblNumber4", {120, 1920, 135, 375}, "4."},
    {"lblNumber5", {120, 2280, 135, 375}, "5."}, {"lblNumber6", {120, 3000, 135, 375}, "6."},
};

const Text kSteps[] = {
    {"lblHelp1",
     {360, 840, 5295, 255},
     //: Step 1. A quoted name is the caption in the main window, translated alike; keep it
     //: whole (no-break spaces inside it)
     QT_TRANSLATE_NOOP("frmCalc_Help", "Enter a value in the 'First Value' text box")},
    {"lblHelp2",
     {360, 1200, 5295, 495},
     //: Step 2. "function": the arithmetic operation (the operator buttons + - * /). Keep the
     //: symbols as they are, spaced, with no-break spaces so that they stay on one line
     QT_TRANSLATE_NOOP("frmCalc_Help", "Select a function ( + - * / )")},
    {"lblHelp3",
     {360, 1560, 5295, 495},
     //: Step 3. 'Second Value' is the caption in the main window, translated alike
     QT_TRANSLATE_NOOP("frmCalc_Help", "Input another value in the 'Second Value' text box")},
    {"lblHelp4",
     {360, 1920, 5295, 975},
     //: Step 4. 'Answer' is the column heading in the main window, translated alike
     QT_TRANSLATE_NOOP("frmCalc_Help",
                       "The result of the equation is displayed in the 'Answer' box.")},
    {"lblHelp5",
     {360, 2280, 5295, 615},
     //: Step 5. M+ adds the answer to the memory, M- subtracts it; 'Sto' (the key legend, as
     //: in the window) writes the equation into the store of the last three equations (the
     //: history), which is not the memory
     QT_TRANSLATE_NOOP(
         "frmCalc_Help",
         "Press the M+ or M- buttons to store or subtract from memory, or click 'Sto' to store the "
         "equation in the three equation memory at the bottom left of the window")},
    {"lblHelp6",
     {360, 3000, 5295, 1215},
     //: Step 6. The eight spaces before "( + - * / )" are spacing of the English text, not
     //: meaning: one space will do; keep the symbols spaced with no-break spaces as in step
     //: 2. 'Upload to eq1' is the button's caption ("upload to eq1"): quote the button's
     //: translation exactly. 'Answer' and 'Third Value' are captions in the main window too
     QT_TRANSLATE_NOOP(
         "frmCalc_Help",
         "To do something with that result, select another function        ( + - * / ) below and "
         "enter a value in the 'Third Value' text box. The solution to this second equation is "
         "displayed in the second 'Answer' box. Click 'Upload to eq1' and this second equation now "
         "becomes the first equation, so you can repeat the process.")},
    {"lblHelp7",
     {120, 4320, 5535, 735},
     //: Step 7 (unnumbered). 'Simple' and 'Mode' are the menu item and menu, translated alike;
     //: steps 5 and 6 are the numbered steps above
     QT_TRANSLATE_NOOP(
         "frmCalc_Help",
         "If you want a smaller calculator window, select 'Simple' in the 'Mode' menu. The "
         "calculator window will contract and the Advanced functions described in steps 5 and 6 "
         "will disappear.")},
    {"lblTyping",
     {120, 5100, 5535, 855},
     //: After the steps (unnumbered): typing a sum with the keyboard alone. 'First Value' is
     //: the caption in the main window, translated alike; + - * / stay as they are, spaced
     //: with no-break spaces; Enter and Escape are the keys as the language's keyboards name
     //: them; the comma key types the decimal point in every language
     QT_TRANSLATE_NOOP(
         "frmCalc_Help",
         "Typing a sum: type the 'First Value', then + - * or / to choose the "
         "function and go on to the next value; each answer shows at once. Enter "
         "ends the sum and Escape clears it. The comma key types the decimal point.")},
    {"lblNumbers",
     {120, 6000, 5535, 855},
     //: Last paragraph (unnumbered): how numbers are worked. Keep 1/3*3, 0.999999999999999
     //: and 0.333333333333333 as they are, with "." (the calculator writes numbers so in every
     //: language); "answer" as the 'Answer' box is named
     QT_TRANSLATE_NOOP(
         "frmCalc_Help",
         "Numbers are worked as they are written, in decimal, and shown to 15 digits; the "
         "answer shown is what the next step takes. So 1/3*3 shows 0.999999999999999, as 1/3 "
         "shows 0.333333333333333.")},
    {"lblKeys",
     {120, 6900, 5535, 1095},
     //: Last paragraph (unnumbered): the keys of the buttons. Name the keys as the language's
     //: keyboards do, as the buttons' tooltips name them (German "Strg+P", "Strg+Umschalt+P");
     //: M+, M-, MR, Sto, Clr and 'upload to eq1' as the buttons show them
     QT_TRANSLATE_NOOP(
         "frmCalc_Help",
         "Keys for the buttons: Ctrl+P is M+ and Ctrl+Shift+P is M- (for the equation you are "
         "in), Ctrl+R is MR, Ctrl+L clears the memory; Ctrl+S is Sto, Ctrl+Shift+L clears the "
         "stored equations, Ctrl+U is 'upload to eq1' and Ctrl+Q exits.")},
};

}  // namespace

FrmCalcHelp::FrmCalcHelp(platform::Application& app)
    //: Title of the window of instructions: as the Help menu's "How to use" item that opens
    //: it
    : Form(app, "frmCalc_Help", QT_TRANSLATE_NOOP("frmCalc_Help", "Help"), {0, 0, 5775, 8490},
           platform::BorderStyle::FixedToolWindow),
      lblTitle(Add<platform::Label>("lblTitle", Place{120, 60, 3615, 255},
                                    //: Heading of the window, over the welcome and the steps
                                    QT_TRANSLATE_NOOP("frmCalc_Help", "How to use Quarnel:"))),
      Label1(Add<platform::Label>(
          "Label1", Place{120, 360, 5535, 615},
          //: A welcome; keep "quarnel.example.com Quarnel" (the product's name) and the
          //: trailing space
          QT_TRANSLATE_NOOP("frmCalc_Help",
                            "Congratulations on choosing quarnel.example.com Quarnel - The simple "
                            "calculator that's different from all the others. "))),
      cmdOkay(Add<platform::CommandButton>("cmdOkay", Place{1980, 8040, 1815, 375},
                                           QT_TRANSLATE_NOOP("frmCalc_Help", "OK"))) {
    lblTitle.look.font = platform::Font{"MS Sans Serif", 9.75, true};
    // A screen reader reads each step's number as the start of its step, not on its own: a
    // review by lines would read a number before the end of a long step above it.
    for (std::size_t step = 0; step < std::size(kSteps); ++step) {
        const platform::Label* number = nullptr;
        if (step < std::size(kNumbers)) {
            const Text& numbered = kNumbers[step];
            auto& label = Add<platform::Label>(numbered.name, numbered.place, numbered.caption);
            label.look.font = kNumberFont;
            number = &label;
        }
        Add<platform::Label>(kSteps[step].name, kSteps[step].place, kSteps[step].caption)
            .meaning.readFirst = number;
    }
    tabOrder = {&cmdOkay};
    // The text in its order, then OK.
    for (const auto& control : Controls()) {
        if (control.get() != &cmdOkay) readingOrder.push_back(control.get());
    }
    readingOrder.push_back(&cmdOkay);
    cmdOkay.Click = [this] { Unload(); };
    keyCommands.push_back({"Esc", [this] { platform::Raise(cmdOkay.Click); }});
}

}  // namespace info
