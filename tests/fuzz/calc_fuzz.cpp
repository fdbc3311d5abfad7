// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes decoded as a sequence of user actions on the calculator; after every action the
// calculator's promises must hold. An input that begins with "~" is a sum typed key by key
// instead, held to a left-to-right calculator after every key.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "calcdriver.h"
#include "invariants.h"
#include "lefttoright.h"

namespace {

// Hands out the input's bytes; past the end it gives zeros.
class Bytes {
  public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    unsigned Next() { return pos_ < size_ ? data_[pos_++] : 0; }
    unsigned Below(std::size_t bound) { return bound == 0 ? 0 : Next() % bound; }
    std::string Take(std::size_t count) {
        std::string taken;
        while (count-- > 0 && !Empty()) taken += static_cast<char>(Next());
        return taken;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// An action that a person could not do (on a control out of reach, keys with no value box
// focused) is left out.
void Try(testing_support::CalcDriver& calc, const std::string& action) {
    try {
        calc.Do(action);
    } catch (const std::invalid_argument&) {
    }
}

void Act(testing_support::CalcDriver& calc, Bytes& in) {
    calc::FrmCalc& f = calc.frmCalc;
    platform::TextBox* const boxes[] = {&f.txtInput1, &f.txtInput2, &f.txtInput3};
    static const std::string kKeys = "0123456789.-+eE 5x,\t";
    switch (in.Below(11)) {
        case 0:
        case 1: {  // a key typed at the caret
            platform::TextBox& box = *boxes[in.Below(3)];
            std::string text = box.Text();
            text.insert(in.Below(text.size() + 1), 1, kKeys[in.Below(kKeys.size())]);
            return box.SetText(text);
        }
        case 2: {  // backspace
            platform::TextBox& box = *boxes[in.Below(3)];
            std::string text = box.Text();
            if (!text.empty()) text.erase(in.Below(text.size()), 1);
            return box.SetText(text);
        }
        case 3:  // everything selected and typed over
            return boxes[in.Below(3)]->SetText(in.Take(in.Below(16)));
        case 4: {  // a paste at the caret
            platform::TextBox& box = *boxes[in.Below(3)];
            std::string text = box.Text();
            const std::size_t at = in.Below(text.size() + 1);
            return box.SetText(text.insert(at, in.Take(in.Below(64))));
        }
        case 5:
        case 6: {
            const auto& controls = f.Controls();
            return Try(calc, "click " + controls[in.Below(controls.size())]->Name());
        }
        case 7: {
            const platform::MenuItem* const items[] = {&f.mnuSimple, &f.mnuAdvanced, &f.mnuHow,
                                                       &f.mnuAbout};
            return Try(calc, "pick " + items[in.Below(4)]->Name());
        }
        case 8:
            switch (in.Below(4)) {
                case 0:
                    return f.UserResize(1500 + static_cast<int>(in.Next()) * 60,
                                        1500 + static_cast<int>(in.Next()) * 30);
                case 1:
                    f.UserSetWindowState(platform::WindowState::Maximized);
                    return f.UserResize(28800, 16200);
                case 2:
                    return f.UserSetWindowState(platform::WindowState::Minimized);
                default:
                    return f.UserSetWindowState(platform::WindowState::Normal);
            }
        case 9: {  // keys typed into the focused box: operators, Enter, Escape, Backspace,
                   // Delete and text read only in part among them; or one key held down
            static const std::string kTyped = "0123456789.-+*/=eE\r\b\x1b\x7f%x";
            std::string keys;
            for (unsigned count = in.Below(8) + 1; count > 0; --count) {
                keys += kTyped[in.Below(kTyped.size())];
            }
            if (calc.Read("Focus").rfind("txtInput", 0) != 0) {  // back to a box by Tab
                Try(calc, "tab " + boxes[in.Below(3)]->Name());
            }
            if (in.Below(4) == 0) {
                return Try(calc,
                           "hold " + keys.substr(0, 1) + " " + std::to_string(in.Below(4) + 1));
            }
            return Try(calc, "keys " + keys);
        }
        default:  // "OK" in an information window
            return Try(calc, in.Below(2) == 0 ? "click cmdOkay" : "click cmdClose");
    }
}

void Check(const testing_support::CalcDriver& calc, const testing_support::LeftToRight& sum) {
    std::string wrong = testing_support::BrokenInvariant(calc.frmCalc);
    if (wrong.empty()) wrong = testing_support::LeftToRightMismatch(calc.frmCalc, sum);
    if (!wrong.empty()) {
        std::fprintf(stderr, "%s (%s mode)\n", wrong.c_str(),
                     calc.frmCalc.mnuSimple.Checked() ? "Simple" : "Advanced");
        std::abort();
    }
}

// A change of the window between keys: "M" the other mode (a menu pick), "S" in Advanced mode
// a window too short for equation two or tall again, "V" the answer of the equation being typed
// copied and pasted over its value box, where the answer is unmarked (a marked one carries its
// mark through the clipboard, which only the real window has).
void ChangeWindow(testing_support::CalcDriver& calc, testing_support::LeftToRight& sum,
                  char change) {
    using testing_support::LeftToRight;
    calc::FrmCalc& f = calc.frmCalc;
    if (change == 'M') {
        const bool simple = !f.mnuSimple.Checked();
        calc.Do(simple ? "pick mnuSimple" : "pick mnuAdvanced");
        return sum.SwitchMode(simple ? LeftToRight::Mode::Simple : LeftToRight::Mode::Advanced);
    }
    if (change == 'S') {
        if (f.mnuSimple.Checked()) return;
        const bool shown = !f.txtInput3.InReach();
        calc.Do(shown ? "size 5760 4665" : "size 5730 2400");
        return sum.ShowEquationTwo(shown);
    }
    const std::string focus = calc.Read("Focus");
    if (focus.rfind("txtInput", 0) != 0) return;
    const platform::Label& answer = focus == "txtInput3" ? f.lblOutput2 : f.lblOutput;
    if (testing_support::ShownMarked(f, answer)) return;
    const std::string copied = answer.Caption();
    if (calc.Read(focus) == copied) return;  // the same text again changes nothing
    calc.Do(focus + "=" + copied);
    sum.Paste(copied);
}

// The keys of a sum: a byte that is one of them is that key, "h" holds the next key down for
// as many repeats as the byte after it says, "M", "S" and "V" change the window (see
// ChangeWindow), and any other byte is a key by its value.
// Setup, from the byte after the "~": bit 0 Simple mode; bit 1 a sum typed first (the next
// byte its length, then its keys, Backspace and letters among them), then cleared by Escape.
// A "," goes in as the point: the keyboard's layer, which makes it one, is the renderer's.
void TypeSum(testing_support::CalcDriver& calc, Bytes& in) {
    using testing_support::LeftToRight;
    const unsigned setup = in.Next();
    const bool simple = (setup & 1) != 0;
    if (simple) Try(calc, "pick mnuSimple");
    if (calc.Read("Focus") != "txtInput1") Try(calc, "tab txtInput1");
    if ((setup & 2) != 0) {
        static const std::string kAnyKey = "0123456789.-+*/=eE\r\b\x7f%x";
        for (unsigned count = in.Below(16); count > 0; --count) {
            Try(calc, "keys " + std::string(1, kAnyKey[in.Below(kAnyKey.size())]));
        }
        Try(calc, "keys \x1b");
    }
    LeftToRight sum(simple ? LeftToRight::Mode::Simple : LeftToRight::Mode::Advanced);
    static const std::string kKeys = "0123456789.,+-*/=\r\x1b";
    auto key = [](unsigned byte) {
        const auto known = kKeys.find(static_cast<char>(byte));
        return known != std::string::npos ? kKeys[known] : kKeys[byte % kKeys.size()];
    };
    auto driverKey = [](char k) { return std::string(1, k == ',' ? '.' : k); };
    while (!in.Empty()) {
        const unsigned byte = in.Next();
        try {
            if (byte == 'M' || byte == 'S' || byte == 'V') {
                ChangeWindow(calc, sum, static_cast<char>(byte));
                Check(calc, sum);
            } else if (byte == 'h') {
                const char held = key(in.Next());
                calc.Do("hold " + driverKey(held) + " 0");
                sum.Press(held);
                Check(calc, sum);
                for (unsigned repeats = in.Below(4) + 1; repeats > 0; --repeats) {
                    calc.Do("repeat " + driverKey(held));
                    sum.Press(held, true);
                    Check(calc, sum);
                }
            } else {
                calc.Do("keys " + driverKey(key(byte)));
                sum.Press(key(byte));
                Check(calc, sum);
            }
        } catch (const std::invalid_argument& refused) {
            std::fprintf(stderr, "after \"%s\": %s\n", sum.Keys().c_str(), refused.what());
            std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    testing_support::CalcDriver calc;
    if (size > 0 && data[0] == '~') {
        Bytes sum(data + 1, size - 1);
        TypeSum(calc, sum);
        return 0;
    }
    Bytes in(data, size);
    while (!in.Empty() && calc.frmCalc.Loaded()) {
        Act(calc, in);
        if (!calc.frmCalc.Loaded()) break;
        const std::string broken = testing_support::BrokenInvariant(calc.frmCalc);
        if (!broken.empty()) {
            std::fprintf(stderr, "broken: %s\n", broken.c_str());
            std::abort();
        }
    }
    const bool anyOpen = calc.frmCalc.Loaded() || calc.help.Loaded() || calc.about.Loaded();
    if (calc.app.Ended() == anyOpen) std::abort();
    return 0;
}
