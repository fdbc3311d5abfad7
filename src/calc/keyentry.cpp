// SPDX-License-Identifier: GPL-3.0-or-later
// A sum typed as it is said: in a value box, "+ - * /" choose an operator and move on to the
// next value ("6*7+1"); in Third Value they first upload, so a chain runs on ("1+2+3+4"), and
// in Simple mode Second Value carries its answer into First Value instead. "=" and Enter end
// the sum: the answer is heard again, and a number typed next begins a new one. Escape
// clears the sum.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "frmcalc.h"
#include "keymeaning.h"
#include "numerictext.h"
#include "translatable.h"
#include "valuefacts.h"
#include "valuetobegiven.h"

namespace calc {
namespace {

// Runs its action as it goes out of scope, on every way out.
template <class Action>
struct OnLeaving {
    Action action;
    ~OnLeaving() { action(); }
};
// Spelt out for compilers that deduce no aggregate's arguments (clang before 17).
template <class Action>
OnLeaving(Action) -> OnLeaving<Action>;

// Why a key does nothing, said beside the box it was typed in.
//: Said beside a value box where a second decimal point was typed into a number ("1.2.3"):
//: the point does not go in, nor do the keys after it until Backspace
const char* const kOnePoint = QT_TRANSLATE_NOOP("frmCalc", "A number has only one decimal point");
//: Said beside Third Value when an operator key was typed while it holds a number followed by
//: other characters ("5x"), of which only the number is read (see "Read as %1")
const char* const kMendReadInPart =
    QT_TRANSLATE_NOOP("frmCalc", "Only part of this value is read: mend it first");
//: Said beside Third Value when an operator key was typed while it holds the start of a number
//: that is no number yet ("1e", "1e-"): a short instruction
const char* const kFinishNumber = QT_TRANSLATE_NOOP("frmCalc", "Finish this number first");

}  // namespace

void FrmCalc::AttachKeyEntry() {
    // A click on an operator moves on as typing it does; it only chooses (no upload), and the
    // equation it chooses for shows its answer with the value there, "0" too.
    for (OptionButton* op : {&optAdd, &optSubtract, &optMultiply, &optDivide}) {
        op->MouseClick = [this] { MoveOnTo(txtInput2, false); };
    }
    for (OptionButton* op : {&optAdd2, &optSubtract2, &optMultiply2, &optDivide2}) {
        op->MouseClick = [this] { MoveOnTo(txtInput3, false); };
    }
    txtInput1.KeyPress = [this](platform::TypedKey& key) {
        OnValueKey(txtInput1, key, lblOutput, nullptr, &txtInput2);
    };
    txtInput2.KeyPress = [this](platform::TypedKey& key) {
        OnValueKey(txtInput2, key, lblOutput, &txtInput1, &txtInput3);
    };
    txtInput3.KeyPress = [this](platform::TypedKey& key) {
        OnValueKey(txtInput3, key, lblOutput2, &txtInput2, &txtInput3);
    };
}

// A click into a value box, or focus leaving it, goes back to editing the sum that "=" ended:
// back in the box, the user edits what is there.
void FrmCalc::ResumeSum() { modVariablesCalc.sumEndedIn = nullptr; }

// Focus leaving a value box also ends what was typed there: a box reached again is untouched.
void FrmCalc::LeaveValueBox(const TextBox& box) {
    ResumeSum();
    if (modVariablesCalc.typedIn == &box) modVariablesCalc.typedIn = nullptr;
    if (modVariablesCalc.movedOnTo == &box) modVariablesCalc.movedOnTo = nullptr;
}

// previous: where Backspace in an untouched box goes back to; next: where an operator moves on.
void FrmCalc::OnValueKey(TextBox& box, platform::TypedKey& key, Label& answer, TextBox* previous,
                         TextBox* next) {
    // A refused key holds its refusal: the keys that follow are refused too, in its words,
    // until the person answers it (see AnswersRefusal; a click in the box, a selection made in
    // it since, focus leaving it and a menu pick end it too). A digit never replaces what was
    // refused. Any other refusal ends with the key.
    auto& refusedAt = modVariablesCalc.refusedAt;
    const OnLeaving remember{[&] {
        if (SaidBeside() == &box) refusedAt = {TimesSaid(), box.SelStart(), box.SelLength()};
    }};
    const bool selectedSince =
        refusedAt.refusal == TimesSaid() &&
        (refusedAt.start != box.SelStart() || refusedAt.length != box.SelLength());
    if (RefusedBeside() == &box && !AnswersRefusal(key.text) && !selectedSince) {
        key.taken = true;
        if (!key.repeat) Refuse(box, std::string(SaidWords()));
        return;
    }
    EndSaying();
    if (&box != &txtInput3) RaiseHiddenEquationTwo();
    const bool sumEnded = std::exchange(modVariablesCalc.sumEndedIn, nullptr) == &box;
    const bool untouched = modVariablesCalc.typedIn != &box;
    const bool movedOnTo = std::exchange(modVariablesCalc.movedOnTo, nullptr) == &box;
    // A key that goes into the box is typed in it; a caret key only moves.
    const auto typeIn = [&] { TypedIn(*this, box, key.text); };
    // A refused key says why beside the box, and the box stays as it was for the person to
    // mend ("8/0/2" in Simple mode leaves 8/0 and its refusal, not 8/2).
    const auto refuse = [&](std::string why) { Refuse(box, std::move(why)); };
    // A "0" the user has not typed, or one selected to be typed over, is a value still to be
    // given; a "0" just typed is the value.
    const bool zeroToBeGiven = box.Text() == "0" && (untouched || box.SelLength() == 1);
    if (key.text == "=" || key.text == "\r") {
        key.taken = true;
        modVariablesCalc.sumEndedIn = &box;
        if (!key.repeat) Announce(answer);
        return;
    }
    if (key.text == "\x1b") {
        key.taken = true;
        if (!key.repeat) ClearSum();
        return;
    }
    // A number typed after "=" begins a new sum, from First Value.
    if (sumEnded &&
        (IsDigitOrPoint(key.text) ||
         (IsSign(key.text) && SignBeginsNumber(key.text, box, zeroToBeGiven, movedOnTo)))) {
        key.taken = true;
        ClearSumState();
        SetFocus(txtInput1);
        txtInput1.SetText(key.text);
        txtInput1.SetSelection(key.text.size(), 0);
        modVariablesCalc.typedIn = &txtInput1;
        return;
    }
    // A number takes one point: a second is refused. Let in, it would leave a number read only
    // in part ("1.2.3"), or "0..5" that the zero rule turns to a "0" that the next key takes for
    // one still to be given. A zero after a leading zero goes nowhere and changes nothing, as
    // on a pocket calculator ("-005" is -5, not 5).
    if (key.text == "." && MakesSecondPoint(box)) {
        key.taken = true;
        typeIn();
        return refuse(kOnePoint);
    }
    if (MakesLeadingZeros(box, key.text)) {
        key.taken = true;
        return typeIn();
    }
    if (key.text == "\b") {
        // Nothing typed since focus came: Backspace steps back to the value before, to mend
        // it. A "0" the user typed is deleted as any digit is; a held Backspace stays.
        if (previous == nullptr || !untouched || box.Text() != "0" || key.repeat) return typeIn();
        key.taken = true;
        SetFocus(*previous);
        previous->SetSelection(previous->Text().size(), 0);
        return;
    }
    // After First Value comes equation one's operator; after Second and Third Value, the
    // operator that joins equation two on, or, where equation two is out of sight, equation
    // one's again (the chain of Simple mode).
    const bool simpleChain = &box == &txtInput2 && !EquationTwoInSight();
    const bool choosesSecondOperator = &box != &txtInput1 && !simpleChain;
    OptionButton* op = OperatorOf(choosesSecondOperator ? secondGroup : firstGroup, key.text);
    if (op == nullptr) return typeIn();
    if (key.repeat) {
        key.taken = true;  // a held operator or sign acts once and types nothing more
        return;
    }
    if (IsSign(key.text) && SignBeginsNumber(key.text, box, zeroToBeGiven, movedOnTo)) {
        // The sign takes the place of a "0" still to be given, wherever the caret is.
        if (zeroToBeGiven) {
            key.taken = true;
            box.SetText(key.text);
            box.SetSelection(key.text.size(), 0);
        }
        return typeIn();
    }
    key.taken = true;
    // An equation with no operator yet takes the key as its own: in its second value, still
    // to be given, the key chooses the operator and the box stays, selected, for the number
    // ("4", Tab, "+2" is 4 + 2). A number already typed there has no operator to go on from.
    const bool ownFirst = &box == &txtInput2 && firstGroup.Selected() == nullptr;
    const bool ownSecond = &box == &txtInput3 && secondGroup.Selected() == nullptr;
    if (ownFirst || ownSecond) {
        if (!zeroToBeGiven) {
            refuse(ownFirst ? kChooseFirstOperator : kChooseSecondOperator);
            return;
        }
        OptionButton* own = OperatorOf(ownFirst ? firstGroup : secondGroup, key.text);
        if (!own->InReach()) {
            refuse(ownFirst ? kEnlargeForEquationOne : kEnlargeForEquationTwo);
            return;
        }
        own->SetValue(true);
        MoveOnTo(box);
        Announce(*own);
        return;
    }
    if (!op->InReach()) {
        refuse(choosesSecondOperator ? kEnlargeForEquationTwo : kEnlargeForEquationOne);
        return;
    }
    if (simpleChain) {
        const ValueFacts answer = FactsOf(lblOutput);
        if (!answer.Usable()) {
            refuse(answer.kept);
            return;
        }
        CarryInto(txtInput1, lblOutput.Caption(), answer);
        op->SetValue(true);
        txtInput2.SetText("0");
        MoveOnTo(txtInput2);
        Announce(*op);
        return;
    }
    if (&box == &txtInput3) {
        // Equation two goes up whatever number Third Value reads, zero too, so that the chain
        // runs on as typed ("2*3*0*5" is 0); the upload button stays hidden on a zero. A value
        // read only in part is no number; a number still being typed ("-", ".") goes up as the
        // zero it reads as.
        const std::string& third = txtInput3.Text();
        if (!StrictValue(third) && !IsNumberBeingTyped(third)) {
            refuse(FactsOf(txtInput3).readAs ? kMendReadInPart : kFinishNumber);
            return;
        }
        if (!Upload(box)) return;  // the upload refused, and said why
    }
    op->SetValue(true);
    MoveOnTo(*next);
    Announce(*op);
}

// After an operator, on to the value that follows it, selected so that the next digit
// replaces it; a sign typed there begins the number. After an operator key, a "0" there is a
// value still to be given.
void FrmCalc::MoveOnTo(TextBox& next, bool byKey) {
    ResumeSum();
    SetFocus(next);
    next.SelectAll();
    MovedOnTo(*this, next, byKey);
}

}  // namespace calc
