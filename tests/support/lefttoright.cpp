// SPDX-License-Identifier: GPL-3.0-or-later
#include "lefttoright.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

namespace testing_support {
namespace {

using Whole = boost::multiprecision::cpp_int;

Whole TenTo(int exponent) { return boost::multiprecision::pow(Whole(10), unsigned(exponent)); }

// A typed number's value, read without the locale: digits with at most one point, perhaps a
// sign; none but a sign or a point reads as 0.
// A number as typed, or as an answer pasted shows it ("5.33333333333333E+26", digits typed
// after it going into its exponent). An exponent far beyond the display form's range is held
// at one that is still beyond it from any value the form can show.
Exact ValueOf(const std::string& number) {
    if (const std::size_t at = number.find_first_of("eE"); at != std::string::npos) {
        const Exact mantissa = ValueOf(number.substr(0, at));
        const std::string written = number.substr(at + 1);
        const bool negative = !written.empty() && written[0] == '-';
        long exponent = 0;
        for (const char c : written) {
            if (c >= '0' && c <= '9') exponent = std::min(exponent * 10 + (c - '0'), 5000L);
        }
        const Exact scale(TenTo(static_cast<int>(exponent)));
        return negative ? Exact(mantissa / scale) : Exact(mantissa * scale);
    }
    Whole digits = 0;
    int decimals = 0;
    bool point = false;
    for (char c : number) {
        if (c == '.') point = true;
        if (c < '0' || c > '9') continue;
        digits = digits * 10 + (c - '0');
        decimals += point ? 1 : 0;
    }
    const Exact value(digits, TenTo(decimals));
    return !number.empty() && number[0] == '-' ? Exact(-value) : value;
}

// A value rounded half to even to 15 significant digits, its digits found one by one by long
// division; none where the display form (exponents -999 to 999) has no room for it.
struct Display {
    std::optional<Exact> value;
    std::string text;    // "d.dddE+x", for messages
    std::string beyond;  // why there is no value
};

Display Rounded(const Exact& value) {
    if (value == 0) return {Exact(0), "0", ""};
    const Whole numerator = boost::multiprecision::abs(boost::multiprecision::numerator(value));
    const Whole denominator = boost::multiprecision::denominator(value);
    const Whole whole = numerator / denominator;
    Whole rest = numerator % denominator;
    std::string digits = whole == 0 ? "" : whole.str();  // the significant digits found so far
    int exponent = static_cast<int>(digits.size()) - 1;  // of the first of them
    bool sticky = false;                                 // a digit beyond the 16th is not 0
    if (digits.size() > 16) {
        sticky = digits.find_first_not_of('0', 16) != std::string::npos;
        digits.resize(16);
    }
    while (digits.size() < 16) {
        rest *= 10;
        const int digit = static_cast<int>(Whole(rest / denominator));
        rest %= denominator;
        if (digits.empty() && digit == 0) {
            if (--exponent < -1001) return {std::nullopt, "", "too small"};
            continue;
        }
        digits += static_cast<char>('0' + digit);
    }
    sticky = sticky || rest != 0;
    Whole leading(digits.substr(0, 15));
    const char next = digits[15];
    if (next > '5' || (next == '5' && (sticky || (leading & 1) != 0))) ++leading;
    if (leading == TenTo(15)) {
        leading /= 10;
        ++exponent;
    }
    if (exponent > 999) return {std::nullopt, "", "too large"};
    if (exponent < -999) return {std::nullopt, "", "too small"};
    const int shift = exponent - 14;
    Exact rounded = shift >= 0 ? Exact(leading * TenTo(shift)) : Exact(leading, TenTo(-shift));
    std::string text = leading.str();
    text = (value < 0 ? "-" : "") + text.substr(0, 1) + "." + text.substr(1) + "E" +
           std::to_string(exponent);
    if (value < 0) rounded = -rounded;
    return {rounded, text, ""};
}

}  // namespace

std::optional<Exact> ReadShown(const std::string& caption) {
    std::size_t at = caption.rfind('E');
    const std::string mantissa = caption.substr(0, at);
    if (mantissa.empty() || mantissa.find_first_not_of("-.0123456789") != std::string::npos ||
        mantissa.find_first_of("0123456789") == std::string::npos) {
        return std::nullopt;
    }
    Exact value = ValueOf(mantissa);
    if (at != std::string::npos) {
        int exponent = 0;
        const auto [end, error] =
            std::from_chars(caption.data() + at + 1 + (caption[at + 1] == '+'),
                            caption.data() + caption.size(), exponent);
        if (error != std::errc() || end != caption.data() + caption.size()) return std::nullopt;
        value *= exponent >= 0 ? Exact(TenTo(exponent)) : Exact(Whole(1), TenTo(-exponent));
    }
    return value;
}

namespace {

LeftToRight::Expected Open(std::string why) {
    return {LeftToRight::Expected::Kind::Nothing, Exact(0), "", std::move(why)};
}

}  // namespace

void LeftToRight::Press(char key, bool repeat) {
    if (key == '\x1b' && !repeat) keys_.clear();
    if (repeat) keys_ += "<held>";
    keys_ += key == '\r' ? std::string("<Enter>") : key == '\x1b' ? "<Esc>" : std::string(1, key);
    if (key == ',') key = '.';
    if (held_ && key != '\x1b') return;
    const bool typesIn = (key >= '0' && key <= '9') || key == '.';
    if (repeat && !typesIn) return;
    if (key == '\x1b') return NewSum();
    if (key == '\r' || key == '=') {
        // Where the sum is open, the calculator may be holding a refusal that Enter does not end.
        ended_ = open_.empty();
        return;
    }
    if (typesIn || (key == '-' && number_.empty())) {
        if (ended_) NewSum();
        if (std::exchange(replaceNext_, false)) number_.clear();
        if (key == '.' && number_.find('.') != std::string::npos) {
            held_ = true;
            return;
        }
        number_ += key;
        given_ = given_ || typesIn;
        return;
    }
    ended_ = false;
    replaceNext_ = false;
    Operator(key);
}

void LeftToRight::SwitchMode(Mode mode) {
    keys_ += mode == Mode::Simple ? "<Simple>" : "<Advanced>";
    held_ = false;
    const bool chained = Chains();
    mode_ = mode;
    shortWindow_ = false;
    if (!chained && Chains() && count_ >= 3 && open_.empty()) {
        // Equation two goes up: its first answer into First Value, the number being typed into
        // Second Value, where focus falls back with it selected (a sum ended there is no
        // longer); a zero there is one still to be given. An answer kept from before goes
        // nowhere, and leaves what shows to the keys.
        ended_ = false;
        if (!done_) {
            open_ = "equation two went out of sight on an answer kept from before";
            return;
        }
        const Exact value = ValueOf(number_);
        if (Rounded(value).value != value) {
            open_ = "a number of more than 15 digits moved up";
            return;
        }
        if (value == 0) {
            number_.clear();
        } else {
            replaceNext_ = true;
        }
    }
    if (chained && !Chains()) count_ = std::min(count_, 2);
}

void LeftToRight::ShowEquationTwo(bool shown) {
    keys_ += shown ? "<tall>" : "<short>";
    const bool chained = Chains();
    shortWindow_ = !shown;
    if (!chained && Chains() && count_ >= 3 && open_.empty()) {
        // Focus falls back to Second Value, and the next key there moves equation two up: what
        // it then finds there depends on what Second Value held.
        ended_ = false;
        open_ = "the window went short while equation two was typed";
    }
    if (chained && !Chains()) count_ = std::min(count_, 2);
}

void LeftToRight::Paste(const std::string& number) {
    keys_ += "<paste " + number + ">";
    if (ended_) NewSum();  // after Enter a paste begins a new sum, as a digit typed does
    held_ = false;         // a new text in the box answers a refusal
    replaceNext_ = false;
    // A lone "0" shows selected, to be typed over; but it is given, as a "0" typed is.
    number_ = ValueOf(number) == 0 ? "" : number;
    given_ = true;
}

bool LeftToRight::Chains() const { return mode_ == Mode::Simple || shortWindow_; }

void LeftToRight::NewSum() {
    done_.reset();
    noAnswer_.clear();
    op_ = 0;
    number_.clear();
    count_ = 1;
    ended_ = false;
    held_ = false;
    replaceNext_ = false;
    given_ = false;
    open_.clear();
}

bool LeftToRight::MovesUpHere() const { return count_ >= (Chains() ? 2 : 3); }

void LeftToRight::Operator(char op) {
    if (!open_.empty()) return;
    const Step step = Current();  // a box left at "0" or "-" reads as 0
    const bool noNumber = number_.empty() && count_ > 1;
    if (count_ > 1 && !given_) {
        // The answer has none yet: moving it up is refused; in Second Value of Advanced mode
        // the operator joins equation two on, which has none either.
        if (MovesUpHere()) {
            held_ = true;
            return;
        }
        done_.reset();
        noAnswer_ = "an operator before the value it follows";
        op_ = op;
        number_.clear();
        ++count_;
        return;
    }
    if (noNumber || number_ == "-") {
        if (count_ > 1 && MovesUpHere() && !step.value && step.open.empty()) {
            held_ = true;  // the calculator refuses to move up an answer it has not got
            return;
        }
        open_ = noNumber ? "an operator where a number was to begin: the calculator goes on "
                           "with the 0 in the box, a pocket calculator changes the operator"
                         : "an operator after a sign and no number";
        return;
    }
    if (!step.open.empty()) {
        open_ = step.open;
        return;
    }
    if (!step.value && MovesUpHere()) {
        held_ = true;  // the calculator refuses to move up an answer it has not got
        return;
    }
    if (step.value && MovesUpHere() && !Chains()) {
        const Exact third = ValueOf(number_);
        if (Rounded(third).value != third) {
            // Moved up into Second Value, the number reads as its 15-digit display form:
            // equation one then reads as its boxes show.
            open_ = "a number of more than 15 digits moved up";
            return;
        }
    }
    done_ = step.value;
    noAnswer_ = step.noAnswer;
    op_ = op;
    number_.clear();
    given_ = false;
    ++count_;
}

LeftToRight::Step LeftToRight::Combine(const Exact& a, char op, const Exact& b) {
    if (op == '/' && b == 0) return {std::nullopt, "", "a zero divisor", ""};
    if (const Display typed = Rounded(b); !typed.value)
        return {std::nullopt, "", "a number " + typed.beyond, ""};
    const Exact result = op == '+'   ? Exact(a + b)
                         : op == '-' ? Exact(a - b)
                         : op == '*' ? Exact(a * b)
                                     : Exact(a / b);
    const Display shown = Rounded(result);
    if (!shown.value) return {std::nullopt, "", "a result " + shown.beyond, ""};
    return {shown.value, shown.text, "", ""};
}

LeftToRight::Step LeftToRight::Current() const {
    const Exact value = ValueOf(number_);
    if (count_ == 1) {
        const Display typed = Rounded(value);
        if (!typed.value) return {std::nullopt, "", "a number " + typed.beyond, ""};
        return {value, typed.text, "", ""};
    }
    if (!done_) return {std::nullopt, "", noAnswer_, ""};
    return Combine(*done_, op_, value);
}

LeftToRight::Expected LeftToRight::Answer() const {
    if (!open_.empty()) return Open(open_);
    if (count_ == 1) return Open("the first number, before this sum's operator");
    if (!given_) return {Expected::Kind::Marked, Exact(0), "", "no value after the operator yet"};
    if (number_ == "-") return Open("a sign over a value pasted");
    const Step step = Current();
    if (!step.open.empty()) return Open(step.open);
    if (!step.value) return {Expected::Kind::Marked, Exact(0), "", step.noAnswer};
    return {Expected::Kind::Value, *step.value, step.text, ""};
}

int LeftToRight::Box() const {
    if (!open_.empty()) return 0;
    return std::min(count_, Chains() ? 2 : 3);
}

bool ShownMarked(const calc::FrmCalc& f, const platform::Label& answer) {
    if (!answer.Struck().empty() || !answer.Dotted().empty()) return true;
    // A value box showing a mark marks the answer computed from it.
    if (&answer == &f.lblOutput2) {
        return ShownMarked(f, f.lblOutput) || !f.txtInput3.ReadingHint().empty();
    }
    return !f.txtInput1.ReadingHint().empty() || !f.txtInput2.ReadingHint().empty();
}

std::string LeftToRightMismatch(const calc::FrmCalc& f, const LeftToRight& oracle) {
    const platform::TextBox* const boxes[] = {&f.txtInput1, &f.txtInput2, &f.txtInput3};
    int focused = 0;
    for (int box = 1; box <= 3; ++box) {
        if (boxes[box - 1]->HasFocus()) focused = box;
    }
    const std::string after = "after \"" + oracle.Keys() + "\": ";
    if (const int box = oracle.Box(); box != 0 && box != focused) {
        return after + "keys go to " +
               (focused != 0 ? boxes[focused - 1]->Name() : "no value box") +
               ", the sum is typed in " + boxes[box - 1]->Name();
    }
    if (focused < 2) return {};
    const platform::Label& answer = focused == 3 ? f.lblOutput2 : f.lblOutput;
    const bool marked = ShownMarked(f, answer);
    const LeftToRight::Expected expected = oracle.Answer();
    const std::string shows = answer.Name() + " shows \"" + answer.Caption() + "\" unmarked";
    switch (expected.kind) {
        case LeftToRight::Expected::Kind::Value: {
            if (marked) return {};
            if (ReadShown(answer.Caption()) != expected.value) {
                return after + shows + "; left to right it is " + expected.text;
            }
            return {};
        }
        case LeftToRight::Expected::Kind::Marked:
            if (marked) return {};
            return after + shows + "; left to right the sum has no answer (" + expected.why + ")";
        case LeftToRight::Expected::Kind::Nothing:
            return {};
    }
    return {};
}

}  // namespace testing_support
