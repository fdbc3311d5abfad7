// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo: every change a person makes is a step that Ctrl+Z takes back and Ctrl+Shift+Z
// or Ctrl+Y takes again. A step is the whole state before and after one action of the person,
// given back as it was: no handler runs, so no rule of the calculator changes what comes back.
// A run of keys typed in one box, with nothing between, is one step, as in an editor.
#include <utility>

#include "frmcalc.h"
#include "translatable.h"

namespace calc {
namespace {

// How surely a handler names the action it runs in: the outermost names it, and a handler
// that a user's action raises outranks the ones it raises in turn.
enum Rank { kNoStep = 0, kPutIn = 1, kTyped = 2, kChosen = 3, kCommand = 4 };

//: Name of an undo step: keys typed into a value box, heard as "Undone: Typing"
const char* const kTyping = QT_TRANSLATE_NOOP("frmCalc", "Typing");
//: Name of an undo step: a text put into a value box at once (a paste, a drop)
const char* const kPaste = QT_TRANSLATE_NOOP("frmCalc", "Paste");
//: Name of an undo step: the Escape key, which clears the sum; as the key is named
const char* const kEscape = QT_TRANSLATE_NOOP("frmCalc", "Escape");
//: Said to a screen reader and shown beside the value box after Ctrl+Z: what was taken back
//: (%1, the name of the step: "Reset", "Typing", "Plus")
const char* const kUndone = QT_TRANSLATE_NOOP("frmCalc", "Undone: %1");
//: Said after Ctrl+Shift+Z or Ctrl+Y: what was done again (%1, as in "Undone: %1")
const char* const kRedone = QT_TRANSLATE_NOOP("frmCalc", "Redone: %1");
//: Said with the bell where Ctrl+Z finds no change left to take back
const char* const kNothingToUndo = QT_TRANSLATE_NOOP("frmCalc", "Nothing to undo");
//: Said with the bell where Ctrl+Shift+Z or Ctrl+Y finds nothing taken back to do again
const char* const kNothingToRedo = QT_TRANSLATE_NOOP("frmCalc", "Nothing to redo");

}  // namespace

void FrmCalc::AttachUndo() {
    keyCommands.push_back({"Ctrl+Z", [this] { Undo(); }});
    keyCommands.push_back({"Ctrl+Shift+Z", [this] { Redo(); }});
    keyCommands.push_back({"Ctrl+Y", [this] { Redo(); }});
    ActionBegins = [this] {
        action_ = {};
        action_.begun = true;
        action_.before = Snapshot();
    };
    ActionEnds = [this] { EndAction(); };

    for (const auto& control : Controls()) {
        if (auto* button = platform::As<CommandButton>(*control)) {
            const platform::Text name = button->meaning.accessibleName.empty()
                                            ? button->Caption()
                                            : button->meaning.accessibleName;
            button->Click = [this, name, click = std::move(button->Click)] {
                NameStep(name, kCommand);
                platform::Raise(click);
            };
        } else if (auto* option = platform::As<OptionButton>(*control)) {
            option->Click = [this, name = option->meaning.accessibleName,
                             click = std::move(option->Click)] {
                NameStep(name, kChosen);
                platform::Raise(click);
            };
        }
    }
    for (TextBox* box : {&txtInput1, &txtInput2, &txtInput3}) {
        box->Change = [this, change = std::move(box->Change)] {
            NameStep(kPaste, kPutIn);
            platform::Raise(change);
        };
        box->KeyPress = [this, box, press = std::move(box->KeyPress)](platform::TypedKey& key) {
            // The selection the key acts on is reported with it: the step begins with it.
            if (action_.begun && action_.rank == kNoStep) TakeSelectionIntoStep(*box);
            if (key.text == "\x1b") NameStep(kEscape, kCommand);
            press(key);
            NameStep(kTyping, kTyped, box);
        };
    }
    // Named one by one: clang before 16 captures no structured binding.
    for (const auto& mode : {std::pair{&mnuSimple, kSimpleMode}, {&mnuAdvanced, kAdvancedMode}}) {
        MenuItem* item = mode.first;
        item->Click = [this, name = mode.second, pick = std::move(item->Click)] {
            NameStep(name, kCommand);
            pick();
        };
    }
}

// What the state before the action lacks of the box: the selection reported since, which
// changes nothing else (a whole snapshot at each key would cost a keystroke its time).
void FrmCalc::TakeSelectionIntoStep(const TextBox& box) {
    const auto& controls = Controls();
    auto& states = action_.before.form.controls;
    for (std::size_t i = 0; i < controls.size() && i < states.size(); ++i) {
        if (controls[i].get() != &box) continue;
        states[i].selStart = box.SelStart();
        states[i].selLength = box.SelLength();
    }
}

void FrmCalc::NameStep(const platform::Text& name, int rank, const TextBox* typedIn) {
    if (rank <= action_.rank) return;
    action_.name = name;
    action_.rank = rank;
    action_.typedIn = typedIn;
}

// An action that named a step and changed what shows makes one.
void FrmCalc::EndAction() {
    auto action = std::exchange(action_, {});
    if (!action.begun || action.rank == kNoStep) return;
    CalcState after = Snapshot();
    if (!ShowsChange(action.before, after)) return;
    undoHistory_.Record({action.name, action.typedIn, std::move(action.before), std::move(after)});
}

void FrmCalc::Undo() { TakeStep(undoHistory_.Undo(), true); }

void FrmCalc::Redo() { TakeStep(undoHistory_.Redo(), false); }

void FrmCalc::TakeStep(const UndoStep* step, bool back) {
    EndSaying();
    if (step != nullptr) {
        const CalcState& state = back ? step->before : step->after;
        Restore(state.form);
        modVariablesCalc = state.variables;
    }
    // Said beside the box that focus comes back to, or where keys go.
    const Control* beside = FocusRequest();
    if (beside == nullptr) beside = BoxForKeys();
    if (beside == nullptr) beside = &txtInput1;
    if (step == nullptr) {
        const char* const nothing = back ? kNothingToUndo : kNothingToRedo;
        Say(nothing);
        SayBeside(*beside, nothing);
    } else {
        const char* const done = back ? kUndone : kRedone;
        Say(done, {}, step->name);
        SayBeside(*beside, done, step->name, platform::Bell::Silent);
    }
}

}  // namespace calc
