// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command keys: each presses the button that a click would, where focus is, and
// says why where that button is hidden or out of reach. A held key acts once.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "frmcalc.h"
#include "translatable.h"

namespace calc {
namespace {

using platform::CommandKey;

// Where a key acts: the equation whose row holds focus, and the value box it goes to.
struct Situation {
    bool rowTwo;
    TextBox& box;
};

using Pick = CommandButton& (*)(FrmCalc&, const Situation&);
using Near = const Control& (*)(FrmCalc&, const Situation&);
using Offered = bool (*)(const FrmCalc&, const CommandButton&);

struct CommandKeyEntry {
    // The key as it is reported, and as English names it; marked for the language's name.
    const char* keys;
    Pick button;  // the button it presses
    Near beside;  // where it says why it does not
    // Said where that button is hidden (or, with `offered`, where a click would not offer it).
    const char* hidden;
    // Said where the button lies out of the window in Advanced mode; null: the words of
    // its equation's row.
    const char* outOfReach;
    Offered offered = nullptr;  // null: while the button shows
    // Whether its refusal holds in the value box it acts on, as a key refused there does: the
    // keys typed next would build on a number that never came ("6*", MR refused, "-1").
    bool holds = false;
};

//: Said beside an answer when the key of M+ was pressed while it is 0 (M+ hidden)
const char* const kNoAnswerToAdd = QT_TRANSLATE_NOOP("frmCalc", "No answer to add to memory");
//: Said beside an answer when the key of M- was pressed while it is 0 (M- hidden)
const char* const kNoAnswerToSubtract =
    QT_TRANSLATE_NOOP("frmCalc", "No answer to subtract from memory");
//: Said when the key of MR or of the memory's "Clr" was pressed while the memory is 0
const char* const kMemoryEmpty = QT_TRANSLATE_NOOP("frmCalc", "The memory is empty");
//: Said when the key of the store's "Clr" was pressed while the store (the history of the
//: last three equations) is empty
const char* const kStoreEmpty = QT_TRANSLATE_NOOP("frmCalc", "No saved equations to clear");
//: Said beside Third Value when the key of "upload to eq1" was pressed while Third Value is 0
//: (the button is hidden then)
const char* const kNothingToUpload =
    QT_TRANSLATE_NOOP("frmCalc", "Third Value is 0: nothing to upload");
//: Said when a key of equation two, the memory or the store was pressed in Simple mode, where
//: they are out of sight: a short instruction; 'Advanced' and 'Mode' as in the menu
const char* const kAdvancedOnly =
    QT_TRANSLATE_NOOP("frmCalc", "Choose Advanced in the Mode menu first");
//: Said when the key of a "Clr" button was pressed while the window is too small to show it
const char* const kReachMemoryAndStore =
    QT_TRANSLATE_NOOP("frmCalc", "Enlarge the window to reach the memory and the store");

const Control& AnswerOf(FrmCalc& f, const Situation& at) {
    return at.rowTwo ? static_cast<const Control&>(f.lblOutput2) : f.lblOutput;
}
const Control& BoxOf(FrmCalc&, const Situation& at) { return at.box; }
const Control& StoreHeading(FrmCalc& f, const Situation&) { return f.lblDescMem; }
const Control& MemoryDisplay(FrmCalc& f, const Situation&) { return f.lblMemShow; }

// The keys of the best-known desktop calculator where the desktop leaves them free (Ctrl+M is
// a new line in terminals, Ctrl+Q quits on GNOME and KDE alike); Shift turns a key back, as
// Shift+Tab does Tab: Ctrl+Shift+P subtracts what Ctrl+P adds, Ctrl+Shift+L clears the other
// "Clr".
// clang-format off
const CommandKeyEntry kCommandKeys[] = {
    //: Key of M+, as the language's keyboards name it (German "Strg+P")
    {QT_TRANSLATE_NOOP("frmCalc", "Ctrl+P"),
     [](FrmCalc& f, const Situation& at) -> CommandButton& {
         return at.rowTwo ? f.cmdMemPlus2 : f.cmdMemPlus1; },
     AnswerOf, kNoAnswerToAdd, nullptr},
    //: Key of M-, as the language's keyboards name Ctrl and Shift (German "Strg+Umschalt+P")
    {QT_TRANSLATE_NOOP("frmCalc", "Ctrl+Shift+P"),
     [](FrmCalc& f, const Situation& at) -> CommandButton& {
         return at.rowTwo ? f.cmdMemMinus2 : f.cmdMemMinus1; },
     AnswerOf, kNoAnswerToSubtract, nullptr},
    //: Key of MR, as the language's keyboards name it (German "Strg+R")
    {QT_TRANSLATE_NOOP("frmCalc", "Ctrl+R"),
     [](FrmCalc& f, const Situation& at) -> CommandButton& {
         if (&at.box == &f.txtInput1) return f.cmdMemRcl1;
         return &at.box == &f.txtInput2 ? f.cmdMemRcl2 : f.cmdMemRcl3; },
     BoxOf, kMemoryEmpty, nullptr,
     // Where a click into the box would offer it.
     [](const FrmCalc& f, const CommandButton&) { return f.modVariablesCalc.dblMemory != 0; },
     true},
    //: Key of the memory's "Clr", as the language's keyboards name it (German "Strg+L")
    {QT_TRANSLATE_NOOP("frmCalc", "Ctrl+L"),
     [](FrmCalc& f, const Situation&) -> CommandButton& { return f.cmdMemClr; },
     MemoryDisplay, kMemoryEmpty, kReachMemoryAndStore},
    //: Key of "Sto", as the language's keyboards name it (German "Strg+S")
    {QT_TRANSLATE_NOOP("frmCalc", "Ctrl+S"),
     [](FrmCalc& f, const Situation& at) -> CommandButton& {
         return at.rowTwo ? f.cmdEnter2 : f.cmdEnter; },
     [](FrmCalc& f, const Situation& at) -> const Control& {
         return at.rowTwo ? f.cmdEnter2 : f.cmdEnter; },
     "", nullptr},
    //: Key of the store's "Clr" (German "Strg+Umschalt+L")
    {QT_TRANSLATE_NOOP("frmCalc", "Ctrl+Shift+L"),
     [](FrmCalc& f, const Situation&) -> CommandButton& { return f.cmdEqnClr; },
     StoreHeading, kStoreEmpty, kReachMemoryAndStore},
    //: Key of "upload to eq1" (German "Strg+U")
    {QT_TRANSLATE_NOOP("frmCalc", "Ctrl+U"),
     [](FrmCalc& f, const Situation&) -> CommandButton& { return f.cmdUpload; },
     [](FrmCalc& f, const Situation&) -> const Control& { return f.txtInput3; },
     kNothingToUpload, kEnlargeForEquationTwo},
    //: Key of Exit, as the language's keyboards name it (German "Strg+Q")
    {QT_TRANSLATE_NOOP("frmCalc", "Ctrl+Q"),
     [](FrmCalc& f, const Situation&) -> CommandButton& { return f.cmdExit; },
     [](FrmCalc& f, const Situation&) -> const Control& { return f.cmdExit; }, "", nullptr},
};
// clang-format on

// Whether a control lies in the row of equation two, or of equation one.
bool InRowTwo(const FrmCalc& f, const Control* focused) {
    const std::initializer_list<const Control*> row = {
        &f.txtInput3,  &f.optAdd2,   &f.optSubtract2, &f.optMultiply2,
        &f.optDivide2, &f.cmdEnter2, &f.cmdMemPlus2,  &f.cmdMemMinus2,
        &f.cmdMemRcl3, &f.cmdUpload, &f.lblOutputb,   &f.lblOutput2};
    return std::find(row.begin(), row.end(), focused) != row.end();
}
bool InRowOne(const FrmCalc& f, const Control* focused) {
    const std::initializer_list<const Control*> row = {
        &f.txtInput1,    &f.txtInput2,  &f.optAdd,     &f.optSubtract,
        &f.optMultiply,  &f.optDivide,  &f.cmdEnter,   &f.cmdMemPlus1,
        &f.cmdMemMinus1, &f.cmdMemRcl1, &f.cmdMemRcl2, &f.lblOutput};
    return std::find(row.begin(), row.end(), focused) != row.end();
}

// Focus in a row acts on its equation and, in a value box, on that box. Elsewhere (the header,
// the memory, the store, nowhere) a key acts where the keys of the sum go: the box last left.
Situation WhereFocusIs(FrmCalc& f, const Control* focused) {
    for (TextBox* box : {&f.txtInput1, &f.txtInput2, &f.txtInput3}) {
        if (box == focused) return {box == &f.txtInput3, *box};
    }
    const Control* left = f.BoxForKeys();
    TextBox& box = left == &f.txtInput2   ? f.txtInput2
                   : left == &f.txtInput3 ? f.txtInput3
                                          : f.txtInput1;
    if (InRowTwo(f, focused)) return {true, f.txtInput3};
    if (InRowOne(f, focused)) return {false, &box == &f.txtInput3 ? f.txtInput1 : box};
    return {&box == &f.txtInput3, box};
}

// Says why beside `near` where it shows, else beside the focus, else beside the box keys go
// to. A refused command key does not hold, as a key refused in a box holds: no box has the
// selection remembered for it, so the next key typed there answers it. One that `holds` is
// remembered for no refusal, so the next key typed there is refused in its words.
void RefuseCommand(FrmCalc& f, const Control& near, const Control* focused, std::string why,
                   bool holds) {
    const Control* beside = &near;
    if (!platform::Form::Stays(*beside) && focused != nullptr && platform::Form::Stays(*focused)) {
        beside = focused;
    }
    if (!platform::Form::Stays(*beside)) beside = f.BoxForKeys();
    if (beside == nullptr) beside = &f.txtInput1;
    f.Refuse(*beside, std::move(why));
    f.modVariablesCalc.refusedAt = {holds ? -1 : f.TimesSaid(), std::string::npos, 0};
}

// The key presses its button where a click on it would act; else it says why.
void PressCommand(FrmCalc& f, const CommandKeyEntry& entry, const Control* focused) {
    const Situation at = WhereFocusIs(f, focused);
    CommandButton& button = entry.button(f, at);
    const Control& near = entry.beside(f, at);
    if (!button.InReach()) {
        const char* rowWords = at.rowTwo ? kEnlargeForEquationTwo : kEnlargeForEquationOne;
        const char* why = f.mnuSimple.Checked() ? kAdvancedOnly
                          : entry.outOfReach    ? entry.outOfReach
                                                : rowWords;
        return RefuseCommand(f, near, focused, why, entry.holds);
    }
    const bool offered = entry.offered != nullptr ? entry.offered(f, button) : button.Visible();
    if (!offered) return RefuseCommand(f, near, focused, entry.hidden, entry.holds);
    button.UserClick();
}

}  // namespace

void FrmCalc::AttachCommandKeys() {
    for (const CommandKeyEntry& entry : kCommandKeys) {
        commandKeys.emplace_back(entry.keys);
        // Each button the key presses names it, wherever focus would be.
        for (TextBox* box : {&txtInput1, &txtInput2, &txtInput3}) {
            entry.button(*this, {box == &txtInput3, *box}).look.key = entry.keys;
        }
    }
    CommandKeyPress = [this](const CommandKey& key) {
        if (key.repeat) return;  // a held key acts once
        for (const CommandKeyEntry& entry : kCommandKeys) {
            if (key.keys == entry.keys) return PressCommand(*this, entry, key.focused);
        }
    };
}

}  // namespace calc
