// SPDX-License-Identifier: GPL-3.0-or-later
// Sums typed at random through the real window, in both modes, with keys held down as X
// delivers a held key, and between keys the window changed under the sum: the other mode
// chosen from the menu, the window made too short for equation two and tall again, and the
// answer copied (Ctrl+Shift+C) and pasted over its box (Ctrl+A, Ctrl+V). After every step the
// answer of the equation being typed, where it shows no mark, is what a left-to-right
// calculator gives for the same keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <random>
#include <string>

#include "projection.h"
#include "invariants.h"
#include "lefttoright.h"
#include "qtcalc.h"

namespace {

using testing_support::LeftToRight;

constexpr int kKeysPerWalk = 700;

struct SumKey {
    char typed;
    Qt::Key key;
    const char* text;
};
constexpr SumKey kDigitKeys[] = {
    {'0', Qt::Key_0, "0"}, {'1', Qt::Key_1, "1"}, {'2', Qt::Key_2, "2"}, {'3', Qt::Key_3, "3"},
    {'4', Qt::Key_4, "4"}, {'5', Qt::Key_5, "5"}, {'6', Qt::Key_6, "6"}, {'7', Qt::Key_7, "7"},
    {'8', Qt::Key_8, "8"}, {'9', Qt::Key_9, "9"}};
constexpr SumKey kOtherKeys[] = {
    {'.', Qt::Key_Period, "."}, {',', Qt::Key_Comma, ","},    {'+', Qt::Key_Plus, "+"},
    {'-', Qt::Key_Minus, "-"},  {'*', Qt::Key_Asterisk, "*"}, {'/', Qt::Key_Slash, "/"},
    {'-', Qt::Key_Minus, "-"},  {'*', Qt::Key_Asterisk, "*"}, {'+', Qt::Key_Plus, "+"},
    {'=', Qt::Key_Equal, "="},  {'\r', Qt::Key_Return, "\r"}, {'\x1b', Qt::Key_Escape, "\x1b"},
};

// How X delivers a key held down: repeated presses with no release between them, flagged as
// repeats or not, or press and release pairs flagged as repeats.
enum class HeldAs { Flagged, Unflagged, Pairs };

class SumWalk {
  public:
    SumWalk(unsigned seed, LeftToRight::Mode mode) : random_(seed), sum_(mode) {
        calc_.Window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&calc_.Window()));
        if (mode == LeftToRight::Mode::Simple) calc_.Action(calc_.form.mnuSimple)->trigger();
        calc_.Edit(calc_.form.txtInput1)->setFocus();
    }

    // One key typed, or held down, or the window changed; after each, what is wrong.
    std::string Step() {
        if (Pick(25) == 0) {
            ChangeWindow();
            return Wrong();
        }
        const SumKey& key =
            Pick(3) != 0 ? kDigitKeys[Pick(10)] : kOtherKeys[Pick(std::size(kOtherKeys))];
        if (Pick(10) != 0) {
            Send(true, key, false);
            Send(false, key, false);
            sum_.Press(key.typed);
            return Wrong();
        }
        const auto style = static_cast<HeldAs>(Pick(3));
        Send(true, key, false);
        sum_.Press(key.typed);
        std::string wrong = Wrong();
        for (int repeats = Pick(4) + 1; repeats > 0 && wrong.empty(); --repeats) {
            if (style == HeldAs::Pairs) Send(false, key, true);
            Send(true, key, style != HeldAs::Unflagged);
            sum_.Press(key.typed, true);
            wrong = Wrong();
        }
        Send(false, key, false);
        return wrong.empty() ? Wrong() : wrong;
    }

  private:
    void ChangeWindow() {
        calc::FrmCalc& f = calc_.form;
        switch (Pick(3)) {
            case 0: {
                const bool simple = !f.mnuSimple.Checked();
                calc_.Action(simple ? f.mnuSimple : f.mnuAdvanced)->trigger();
                QApplication::processEvents();
                return sum_.SwitchMode(simple ? LeftToRight::Mode::Simple
                                              : LeftToRight::Mode::Advanced);
            }
            case 1: {
                if (f.mnuSimple.Checked()) return;
                const bool shown = !f.txtInput3.InReach();
                if (shown) {
                    calc_.Window().resize(384, 311);
                } else {
                    calc_.Window().resize(382, 170);
                }
                EXPECT_TRUE(QTest::qWaitFor([&] { return f.txtInput3.InReach() == shown; }));
                return sum_.ShowEquationTwo(shown);
            }
            default:
                return CopyAndPasteBack();
        }
    }

    // The answer of the equation being typed, copied and pasted over its box, where it shows
    // no mark (a marked one carries its mark into the box: the oracle follows no marks).
    void CopyAndPasteBack() {
        calc::FrmCalc& f = calc_.form;
        QWidget* focused = QApplication::focusWidget();
        const platform::TextBox* box = nullptr;
        for (const platform::TextBox* each : {&f.txtInput1, &f.txtInput2, &f.txtInput3}) {
            if (calc_.Edit(*each) == focused) box = each;
        }
        if (box == nullptr) return;
        const platform::Label& answer = box == &f.txtInput3 ? f.lblOutput2 : f.lblOutput;
        if (testing_support::ShownMarked(f, answer) || box->Text() == answer.Caption()) return;
        const std::string copied = answer.Caption();
        QTest::keyClick(focused, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(focused, Qt::Key_V, Qt::ControlModifier);
        sum_.Paste(copied);
    }

    int Pick(std::size_t count) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
    }

    // To the window, which hands the key to whatever has focus as it comes.
    void Send(bool press, const SumKey& key, bool repeat) {
        QTest::simulateEvent(calc_.Window().windowHandle(), press, key.key, Qt::NoModifier,
                             QString::fromLatin1(key.text), repeat);
    }

    std::string Wrong() {
        std::string wrong = testing_support::LeftToRightMismatch(calc_.form, sum_);
        if (wrong.empty()) wrong = testing_support::BrokenInvariant(calc_.form);
        if (wrong.empty()) wrong = MisdrawnControl(calc_);
        return wrong;
    }

    std::mt19937 random_;
    QtCalc calc_;
    LeftToRight sum_;
};

TEST(SumWalk, UnmarkedAnswersAreTheLeftToRightSum) {
    for (const LeftToRight::Mode mode : {LeftToRight::Mode::Advanced, LeftToRight::Mode::Simple}) {
        for (unsigned seed : {1u, 2u}) {
            SumWalk walk(seed, mode);
            for (int step = 0; step < kKeysPerWalk; ++step) {
                const std::string wrong = walk.Step();
                if (!wrong.empty()) {
                    FAIL() << (mode == LeftToRight::Mode::Simple ? "Simple" : "Advanced")
                           << " mode, seed " << seed << ", key " << step << ": " << wrong;
                }
            }
        }
    }
}

}  // namespace
