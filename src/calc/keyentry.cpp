// SPDX-License-Identifier: GPL-3.0-or-later
// A sum typed as it is said: in a value box, "+ - * /" choose an operator and move on to the
// next value ("6*7+1"); in Third Value they first upload, so a chain runs on ("1+2+3+4"), and
// in Simple mode Second Value carries its answer into First Value instead. "=" and Enter end
// the sum: the answer is heard again, and a number typed next begins a new one. Escape
// clears the sum.
#include <string>
#include <string_view>
#include <utility>

#include "frmcalc.h"
#include "numerictext.h"

namespace calc {
namespace {

bool IsSign(std::string_view key) { return key == "+" || key == "-"; }
bool IsDigitOrPoint(std::string_view key) {
    return key.size() == 1 && ((key[0] >= '0' && key[0] <= '9') || key[0] == '.');
}

// Whether a sign typed here begins the number or its exponent ("-5", "1e-3") rather than
// naming an operator: the box is empty or all of it is to be replaced, or the caret stands
// where a sign may go.
bool SignBeginsNumber(const TextBox& box) {
    const std::string& text = box.Text();
    const std::size_t start = box.SelStart();
    const std::size_t end = start + box.SelLength();
    if (start == 0) return end == text.size() || (text[end] != '+' && text[end] != '-');
    return text[start - 1] == 'e' || text[start - 1] == 'E';
}

// The group's button that a typed key names; null for any other key.
OptionButton* OperatorOf(const OperatorGroup& group, std::string_view key) {
    if (key == "+") return &group.add;
    if (key == "-") return &group.subtract;
    if (key == "*") return &group.multiply;
    if (key == "/") return &group.divide;
    return nullptr;
}

}  // namespace

void FrmCalc::AttachKeyEntry() {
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

// previous: where Backspace in an untouched box goes back to; next: where an operator moves on.
void FrmCalc::OnValueKey(TextBox& box, platform::TypedKey& key, Label& answer, TextBox* previous,
                         TextBox* next) {
    const bool sumEnded = std::exchange(modVariablesCalc.sumEndedIn, nullptr) == &box;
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
    if (sumEnded && (IsDigitOrPoint(key.text) || (IsSign(key.text) && SignBeginsNumber(box)))) {
        key.taken = true;
        ClearValues();
        SetFocus(txtInput1);
        txtInput1.SetText(key.text);
        txtInput1.SetSelection(key.text.size(), 0);
        return;
    }
    if (key.text == "\b") {
        // Nothing typed yet: Backspace steps back to the value before, to mend it; a held
        // Backspace stays in its box.
        if (previous == nullptr || box.Text() != "0" || key.repeat) return;
        key.taken = true;
        SetFocus(*previous);
        previous->SetSelection(previous->Text().size(), 0);
        return;
    }
    // After First Value comes equation one's operator; after Second and Third Value, the
    // operator that joins equation two on, or in Simple mode equation one's again.
    const bool simpleChain = &box == &txtInput2 && mnuSimple.Checked();
    const bool choosesSecondOperator = &box != &txtInput1 && !simpleChain;
    OptionButton* op = OperatorOf(choosesSecondOperator ? secondGroup : firstGroup, key.text);
    if (op == nullptr) return;
    if (key.repeat) {
        key.taken = true;  // a held operator or sign acts once and types nothing more
        return;
    }
    if (IsSign(key.text) && SignBeginsNumber(box)) return;
    key.taken = true;
    if (!op->InReach() || (choosesSecondOperator && !txtInput3.InReach())) {
        App().Beep();  // the equation is out of sight
        Announce(*op);
        return;
    }
    if (simpleChain) {
        if (!lblOutput.StaleReason().empty()) {
            App().Beep();  // an answer kept from before is no operand
            Announce(lblOutput);
            return;
        }
        txtInput1.SetText(lblOutput.Caption());
        op->SetValue(true);
        txtInput2.SetText("0");
        SetFocus(txtInput2);
        txtInput2.SelectAll();
        Announce(*op);
        return;
    }
    if (&box == &txtInput3) {
        const double third = LenientValue(txtInput3.Text());
        if (third == 0 || !StrictValue(txtInput3.Text())) {
            App().Beep();  // nothing to upload
            return;
        }
        platform::Raise(cmdUpload.Click);
        if (txtInput3.Text() != "0") return;  // the upload refused: it said why
    }
    op->SetValue(true);
    SetFocus(*next);
    next->SelectAll();
    Announce(*op);
}

void FrmCalc::ClearValues() {
    for (TextBox* box : {&txtInput1, &txtInput2, &txtInput3}) box->SetText("0");
}

// The three values back to "0", focus in First Value ready to be typed over, and the answer
// heard; the operators, the memory and the store stay.
void FrmCalc::ClearSum() {
    ClearValues();
    SetFocus(txtInput1);
    txtInput1.SelectAll();
    Announce(lblOutput);
}

}  // namespace calc
