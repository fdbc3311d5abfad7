// SPDX-License-Identifier: GPL-3.0-or-later
// The two live equations, the answers' M+/M- buttons and the widen rule.
#include <optional>
#include <utility>

#include "frmcalc.h"
#include "numerictext.h"
#include "translatable.h"
#include "valuefacts.h"
#include "valuetobegiven.h"

namespace calc {
namespace {

constexpr int kLargeValue = 999999;

// Who applies the widen rule, and whether it spares a window that the user made wider than
// the wide width. A changed answer spares it, so that typing never narrows a window under the
// user's hands; a changed memory display and a chosen mode apply the rule whatever the width
// was, and so bring a window that the user widened back to the wide width. (A mode rewrites
// the memory display first, so that display's change has applied the rule already.)
struct WidenerRule {
    FrmCalc::Widener by;
    bool sparesAWiderWindow;
};
constexpr WidenerRule kWideners[] = {
    {FrmCalc::Widener::AnswerChanged, true},
    {FrmCalc::Widener::MemoryDisplayChanged, false},
    {FrmCalc::Widener::ModeChosen, false},
};

bool SparesAWiderWindow(FrmCalc::Widener by) {
    for (const WidenerRule& rule : kWideners) {
        if (rule.by == by) return rule.sparesAWiderWindow;
    }
    return false;
}

// a op b, exact, and out of range when an operand or the result is: such an answer would
// have no display form, so the answer keeps its text as for a zero divisor.
Number Combine(const OperatorGroup& group, const OptionButton& op, const Number& a,
               const Number& b) {
    Number result;
    if (&op == &group.add) result = a + b;
    if (&op == &group.subtract) result = a - b;
    if (&op == &group.multiply) result = a * b;
    if (&op == &group.divide) result = a / b;
    return result;
}

// One equation: a, the group's operator and the value in operandBox, into answer. A divisor
// that reads as zero is set to "0" (but for a number still being typed, as "0.") and never
// divided by. An answer that the equation does not have keeps its text, marked as stale; with
// no operator, it has none yet (`noOperatorYet` says why, empty where nothing is typed), nor
// with a value still to be given in operandBox (`toBeGiven` says why, empty where it is given).
void Recompute(const OperatorGroup& group, const ValueFacts& a, TextBox& operandBox, Label& answer,
               const char* noOperatorYet, const std::string& toBeGiven) {
    const OptionButton* op = group.Selected();
    if (op == nullptr) {
        answer.SetStruck(noOperatorYet);
        return;
    }
    const ValueFacts operand = FactsOf(operandBox);
    // A number pasted from an answer kept from before is no operand either.
    for (const ValueFacts* kept : {&a, &operand}) {
        if (!kept->Usable()) {
            answer.SetStruck(kept->kept);
            return;
        }
    }
    if (!toBeGiven.empty()) {
        answer.SetStruck(toBeGiven);
        return;
    }
    const Number& b = operand.number;
    if (op == &group.divide && b == 0) {
        if (!operandBox.HasFocus() || !IsNumberBeingTyped(operandBox.Text())) {
            operandBox.SetText("0");
        }
        answer.SetStruck(kZeroDivisor);
        return;
    }
    if (const Number result = Combine(group, *op, a.number, b); result.InRange()) {
        answer.SetCaption(NumberText(result));
    } else {
        answer.SetStruck(result.range() == Number::Range::TooSmall ? kTooSmall : kOutOfRange);
    }
}

}  // namespace

void FrmCalc::ApplyZeroRule(TextBox& box) {
    const std::string text = box.Text();
    if (LenientValue(text) != 0) return;
    // "-", "." or "0." on its way to "-5" or "0.5" stays while the user types, or is about to.
    if ((box.HasFocus() || FocusRequest() == &box) && IsNumberBeingTyped(text)) return;
    box.SetText("0");
    // A text that is no number goes in as nothing, and says so.
    if (IsNoNumber(text)) Refuse(box, kNotANumber);
}

// Each value box says what it reads as where that is only its start, but for a number still
// being typed in it; an answer computed from a value that rests on such a value says so.
void FrmCalc::UpdateReadings() {
    for (TextBox* box : {&txtInput1, &txtInput2, &txtInput3}) {
        const auto readAs = FactsOf(*box).readAs;
        box->SetReadingHint(readAs ? NumberText(*readAs) : "");
    }
    auto noteOf = [](const OperatorGroup& group, const Control& a, const Control& b) {
        if (group.Selected() == nullptr) return std::string();
        const ValueFacts first = FactsOf(a);
        return first.RestsOnPart() ? first.CarriedNote() : FactsOf(b).CarriedNote();
    };
    lblOutput.SetDotted(noteOf(firstGroup, txtInput1, txtInput2));
    lblOutputb.SetDotted(lblOutput.Dotted());
    lblOutput2.SetDotted(noteOf(secondGroup, lblOutput, txtInput3));
}

// A number that one command moves into a value box takes its marks with it.
void FrmCalc::CarryInto(TextBox& box, std::string text, const ValueFacts& facts) {
    box.SetText(std::move(text));
    box.SetFootnote(facts.CarriedMark());
    UpdateReadings();
}

void FrmCalc::RecomputeEquationOne() {
    const ValueFacts first = FactsOf(txtInput1);
    const bool typed = first.number != 0 || FactsOf(txtInput2).number != 0;
    Recompute(firstGroup, first, txtInput2, lblOutput, typed ? kChooseFirstOperator : "",
              ValueToBeGiven(*this, txtInput2));
    const ValueFacts answer = FactsOf(lblOutput);
    lblOutputb.SetStruck(answer.kept);  // "First Answer" shows the same text
    // A kept answer changes no caption, so equation two hears of it here.
    if (!answer.Usable()) RecomputeEquationTwo();
}

void FrmCalc::RecomputeEquationTwo() {
    // An answer kept from before is no operand: the second answer is kept too, for its reason.
    const ValueFacts first = FactsOf(lblOutput);
    const bool typed = FactsOf(txtInput3).number != 0;
    Recompute(secondGroup, first, txtInput3, lblOutput2, typed ? kChooseSecondOperator : "",
              ValueToBeGiven(*this, txtInput3));
}

void FrmCalc::UpdateAnswerButtons(Label& answer, CommandButton& plus, CommandButton& minus) {
    const bool nonZero = StrictOrLenientValue(answer.Caption()) != 0;
    plus.SetVisible(nonZero);
    minus.SetVisible(nonZero);
}

void FrmCalc::WidenForLargeValues(Widener by) {
    if (SparesAWiderWindow(by) && Width() > kWideWidth) return;
    for (const Label* shown : {&lblOutput, &lblOutput2, &lblMemShow}) {
        const Number value = LenientValue(shown->Caption());
        if (value > kLargeValue || value < -kLargeValue) {
            SetWidth(kWideWidth);
            return;
        }
    }
}

void FrmCalc::AttachEquationChain() {
    txtInput1.Change = [this] {
        ApplyZeroRule(txtInput1);
        SettleValueGiven(*this, txtInput1);
        RecomputeEquationOne();
        RecomputeEquationTwo();
        UpdateReadings();
    };
    txtInput2.Change = [this] {
        ApplyZeroRule(txtInput2);
        SettleValueGiven(*this, txtInput2);
        RecomputeEquationOne();
        RecomputeEquationTwo();
        UpdateReadings();
    };
    txtInput3.Change = [this] {
        ApplyZeroRule(txtInput3);
        SettleValueGiven(*this, txtInput3);
        cmdUpload.SetVisible(LenientValue(txtInput3.Text()) != 0);
        RecomputeEquationTwo();
        UpdateReadings();
    };

    lblOutput.Change = [this] {
        WidenForLargeValues(Widener::AnswerChanged);
        UpdateAnswerButtons(lblOutput, cmdMemPlus1, cmdMemMinus1);
        // All four operators, "/" included, so the second answer never disagrees with its
        // equation after the first answer changed.
        RecomputeEquationTwo();
        lblOutputb.SetCaption(lblOutput.Caption());
    };
    lblOutput2.Change = [this] {
        WidenForLargeValues(Widener::AnswerChanged);
        UpdateAnswerButtons(lblOutput2, cmdMemPlus2, cmdMemMinus2);
    };

    // An operator click computes exactly what its equation's recompute does: the clicked
    // button is the group's selected one.
    for (OptionButton* op : {&optAdd, &optSubtract, &optMultiply, &optDivide}) {
        op->Click = [this, op] {
            HideRecallButtons();
            if (op->Value()) RecomputeEquationOne();
            UpdateReadings();
        };
    }
    for (OptionButton* op : {&optAdd2, &optSubtract2, &optMultiply2, &optDivide2}) {
        op->Click = [this, op] {
            HideRecallButtons();
            if (op->Value()) RecomputeEquationTwo();
            UpdateReadings();
        };
    }
}

// A number left half typed ("-", "0.") becomes "0" when the user moves on, and a text read
// only in part says so from then on.
void FrmCalc::SettleLeftValue(TextBox& left) {
    ApplyZeroRule(left);
    UpdateReadings();
}

}  // namespace calc
