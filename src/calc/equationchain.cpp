// SPDX-License-Identifier: GPL-3.0-or-later
// The two live equations, the answers' M+/M- buttons, the widen rule and "upload to eq1".
#include <optional>
#include <utility>

#include "frmcalc.h"
#include "numerictext.h"
#include "translatable.h"
#include "valuefacts.h"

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

//: Why an answer keeps its previous value: its tooltip, and said after the answer's name
//: ("Answer: Cannot divide by zero") instead of that value
const char* const kZeroDivisor = QT_TRANSLATE_NOOP("frmCalc", "Cannot divide by zero");
//: Why an answer keeps its previous value: the result is beyond what the calculator holds;
//: its tooltip, and said after the answer's name instead of that value
const char* const kOutOfRange = QT_TRANSLATE_NOOP("frmCalc", "Too large to compute");
//: Why an answer keeps its previous value: the result is not zero but too small to show (below
//: 1E-999); its tooltip, and said after the answer's name instead of that value
const char* const kTooSmall = QT_TRANSLATE_NOOP("frmCalc", "Too small to show");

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
// divided by. An answer that the equation does not have keeps its text, marked as stale.
void Recompute(const OperatorGroup& group, const Number& a, TextBox& operandBox, Label& answer) {
    const OptionButton* op = group.Selected();
    if (op == nullptr) return;
    const Number b = LenientValue(operandBox.Text());
    if (op == &group.divide && b == 0) {
        if (!operandBox.HasFocus() || !IsNumberBeingTyped(operandBox.Text())) {
            operandBox.SetText("0");
        }
        answer.SetStale(kZeroDivisor);
        return;
    }
    if (const Number result = Combine(group, *op, a, b); result.InRange()) {
        answer.SetCaption(NumberText(result));
    } else {
        answer.SetStale(result.range() == Number::Range::TooSmall ? kTooSmall : kOutOfRange);
    }
}

}  // namespace

void FrmCalc::ApplyZeroRule(TextBox& box) {
    if (LenientValue(box.Text()) != 0) return;
    // "-", "." or "0." on its way to "-5" or "0.5" stays while the user types, or is about to.
    if ((box.HasFocus() || FocusRequest() == &box) && IsNumberBeingTyped(box.Text())) return;
    box.SetText("0");
}

// Each value box says what it reads as where that is only its start, but for a number still
// being typed in it; an answer computed from a value that rests on such a value says so.
void FrmCalc::UpdateReadings() {
    for (TextBox* box : {&txtInput1, &txtInput2, &txtInput3}) {
        const auto readAs = FactsOf(*box).readAs;
        box->SetReadAs(readAs ? NumberText(*readAs) : "");
    }
    auto noteOf = [](const OperatorGroup& group, const Control& a, const Control& b) {
        if (group.Selected() == nullptr) return std::string();
        const ValueFacts first = FactsOf(a);
        return first.RestsOnPart() ? first.CarriedNote() : FactsOf(b).CarriedNote();
    };
    lblOutput.SetNote(noteOf(firstGroup, txtInput1, txtInput2));
    lblOutputb.SetNote(lblOutput.Note());
    lblOutput2.SetNote(noteOf(secondGroup, lblOutput, txtInput3));
}

// A number that one command moves into a value box takes its marks with it.
void FrmCalc::CarryInto(TextBox& box, std::string text, const ValueFacts& facts) {
    box.SetText(std::move(text));
    box.SetMark(facts.CarriedMark());
    UpdateReadings();
}

void FrmCalc::RecomputeEquationOne() {
    Recompute(firstGroup, LenientValue(txtInput1.Text()), txtInput2, lblOutput);
    lblOutputb.SetStale(lblOutput.StaleReason());  // "First Answer" shows the same text
    // A kept answer changes no caption, so equation two hears of it here.
    if (!lblOutput.StaleReason().empty()) RecomputeEquationTwo();
}

void FrmCalc::RecomputeEquationTwo() {
    // An answer kept from before is no operand: the second answer is kept too, for its reason.
    if (!lblOutput.StaleReason().empty() && secondGroup.Selected() != nullptr) {
        lblOutput2.SetStale(lblOutput.StaleReason());
        return;
    }
    Recompute(secondGroup, LenientValue(lblOutput.Caption()), txtInput3, lblOutput2);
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
        RecomputeEquationOne();
        RecomputeEquationTwo();
        UpdateReadings();
    };
    txtInput2.Change = [this] {
        ApplyZeroRule(txtInput2);
        RecomputeEquationOne();
        RecomputeEquationTwo();
        UpdateReadings();
    };
    txtInput3.Change = [this] {
        ApplyZeroRule(txtInput3);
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

    cmdUpload.Click = [this] { Upload(cmdUpload); };
}

// "upload to eq1": false where it refused, having said why beside `refusedBeside`.
bool FrmCalc::Upload(const Control& refusedBeside) {
    HideRecallButtons();
    // An answer kept from before is no operand: the first answer that would be carried over,
    // or equation two's that would be taken for it. Nothing changes.
    for (const Label* answer : {&lblOutput, &lblOutput2}) {
        if (const ValueFacts facts = FactsOf(*answer); !facts.Usable()) {
            Refuse(refusedBeside, facts.kept);
            return false;
        }
    }
    const ValueFacts answer = FactsOf(lblOutput);
    const ValueFacts third = FactsOf(txtInput3);
    const std::string typed = txtInput3.Text();
    modVariablesCalc.dblUploadAnswer = answer.number;
    modVariablesCalc.dblUploadThird = third.number;
    txtInput3.SetText("0");
    txtInput3.SetMark("");
    lblOutput2.SetCaption("0");
    const std::pair<OptionButton*, OptionButton*> carried[] = {{&optAdd2, &optAdd},
                                                               {&optSubtract2, &optSubtract},
                                                               {&optMultiply2, &optMultiply},
                                                               {&optDivide2, &optDivide}};
    for (const auto& [second, first] : carried) {
        if (second->Value()) {
            second->SetValue(false);
            first->SetValue(true);
            break;
        }
    }
    CarryInto(txtInput1, NumberText(modVariablesCalc.dblUploadAnswer), answer);
    // A third value out of range has no display form: carry it over as typed.
    const Number& b = modVariablesCalc.dblUploadThird;
    CarryInto(txtInput2, b.InRange() ? NumberText(b) : typed, third);
    return true;
}

// A number left half typed ("-", "0.") becomes "0" when the user moves on, and a text read
// only in part says so from then on.
void FrmCalc::SettleLeftValue(TextBox& left) {
    ApplyZeroRule(left);
    UpdateReadings();
}

}  // namespace calc
