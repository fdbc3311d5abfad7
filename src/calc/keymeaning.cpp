// SPDX-License-Identifier: GPL-3.0-or-later
#include "keymeaning.h"

#include <algorithm>

namespace calc {

bool IsSign(std::string_view key) { return key == "+" || key == "-"; }
bool IsDigitOrPoint(std::string_view key) {
    return key.size() == 1 && ((key[0] >= '0' && key[0] <= '9') || key[0] == '.');
}

// Whether "+" or "-" typed here is a number's sign rather than an operator. "+" signs only an
// exponent ("1e+3"): before a number it would add nothing. "-" begins a number in an empty box,
// over a "0" not typed since focus came (a value still to be given), at the start before an
// unsigned number, and over all of a box an operator key moved on to. A whole value that Tab
// selected is an operand, so there "-" is the operator ("21*34", Shift+Tab, "12", Tab, "-5"
// is 12*34-5).
bool SignBeginsNumber(std::string_view key, const TextBox& box, bool zeroToBeGiven,
                      bool movedOnTo) {
    const std::string& text = box.Text();
    const std::size_t start = box.SelStart();
    const std::size_t end = start + box.SelLength();
    if (start > 0 && (text[start - 1] == 'e' || text[start - 1] == 'E')) return true;
    if (key != "-") return false;
    if (text.empty() || zeroToBeGiven) return true;
    if (start != 0) return false;
    if (end == text.size()) return movedOnTo;
    return start == end && text[0] != '+' && text[0] != '-';
}

// The box's text with a key typed over its selection.
std::string TypedOver(const TextBox& box, std::string_view key) {
    std::string text = box.Text();
    return text.replace(std::min(box.SelStart(), text.size()), box.SelLength(), key);
}

// Whether a point typed would be its number's second.
bool MakesSecondPoint(const TextBox& box) {
    const std::string text = TypedOver(box, ".");
    return std::count(text.begin(), text.end(), '.') > 1;
}

// Whether a zero typed would join a leading zero ("00", "-00").
bool MakesLeadingZeros(const TextBox& box, std::string_view key) {
    if (key != "0") return false;
    const std::string typed = TypedOver(box, key);
    std::string_view text = typed;
    if (text.front() == '-') text.remove_prefix(1);
    return text.size() > 1 && text.find_first_not_of('0') == std::string_view::npos;
}

// A key that answers a refusal: it mends the box (Backspace, Delete), moves its caret or
// selection, or clears the sum (Escape).
bool AnswersRefusal(std::string_view key) {
    return key.empty() || key == "\b" || key == "\x7f" || key == "\x1b";
}

// The group's button that a typed key names; null for any other key.
OptionButton* OperatorOf(const OperatorGroup& group, std::string_view key) {
    if (key == "+") return &group.add;
    if (key == "-") return &group.subtract;
    if (key == "*") return &group.multiply;
    if (key == "/") return &group.divide;
    return nullptr;
}

}  // namespace calc
