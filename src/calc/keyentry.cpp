// SPDX-License-Identifier: GPL-3.0-or-later
// A sum typed as it is said: in a value box, "+ - * /" choose the operator of the box's
// equation and move on to its next value ("6*7+1"); in Third Value they first upload, so a
// chain runs on ("1+2+3+4"). "=" and Enter repeat the answer to a screen reader.
#include <string>
#include <string_view>

#include "frmcalc.h"
#include "numerictext.h"

namespace calc {
namespace {

bool IsSign(std::string_view key) { return key == "+" || key == "-"; }

// Whether a sign typed here begins the number or its exponent ("-5", "1e-3") rather than
// naming an operator: the box is empty, all of it is to be replaced, or the caret stands
// where a sign may go.
bool SignBeginsNumber(const TextBox& box) {
    const std::string& text = box.Text();
    const std::size_t start = box.SelStart();
    const std::size_t end = start + box.SelLength();
    if (text.empty() || (start == 0 && end == text.size())) return true;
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

// previous: where Backspace in an untouched box goes back to; next: where an operator moves on.
void FrmCalc::OnValueKey(TextBox& box, platform::TypedKey& key, Label& answer, TextBox* previous,
                         TextBox* next) {
    if (key.text == "=" || key.text == "\r") {
        key.taken = true;
        Announce(answer);
        return;
    }
    if (key.text == "\b") {
        // Nothing typed yet: Backspace steps back to the value before, to mend it.
        if (previous == nullptr || box.Text() != "0") return;
        key.taken = true;
        SetFocus(*previous);
        previous->SetSelection(previous->Text().size(), 0);
        return;
    }
    // After First Value comes equation one's operator; after Second and Third Value, the
    // operator that joins equation two on.
    const bool choosesSecondOperator = &box != &txtInput1;
    OptionButton* op = OperatorOf(choosesSecondOperator ? secondGroup : firstGroup, key.text);
    if (op == nullptr || (IsSign(key.text) && SignBeginsNumber(box))) return;
    key.taken = true;
    if (choosesSecondOperator && mnuSimple.Checked()) {
        App().Beep();  // equation two is out of sight
        return;
    }
    if (&box == &txtInput3) {
        const double third = LenientValue(txtInput3.Text());
        if (third == 0 || !StrictValue(txtInput3.Text())) {
            App().Beep();  // nothing to upload
            return;
        }
        platform::Raise(cmdUpload.Click);
    }
    op->SetValue(true);
    SetFocus(*next);
    next->SelectAll();
    Announce(*op);
}

}  // namespace calc
