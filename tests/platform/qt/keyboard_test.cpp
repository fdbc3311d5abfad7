// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator with the keyboard alone: Tab, arrows, Enter and Space, menus and F keys.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "projection.h"
#include "invariants.h"
#include "qtcalc.h"
#include "twips.h"
#include "windowlanguage.h"

namespace {

struct ActiveCalc : QtCalc {
    ActiveCalc() { EXPECT_TRUE(Activate()); }
    QWidget* Focused() const { return QApplication::focusWidget(); }
    std::string FocusedName() const {
        const platform::Control* control = Window().ControlOf(Focused());
        return control != nullptr ? control->Name() : "(none)";
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focused(), key, modifiers);
    }
    // The controls Tab visits from the focused one until it comes back.
    std::vector<std::string> TabCycle() {
        const std::string start = FocusedName();
        std::vector<std::string> visited{start};
        for (int i = 0; i < 60; ++i) {
            Key(Qt::Key_Tab);
            if (FocusedName() == start) break;
            visited.push_back(FocusedName());
        }
        return visited;
    }
};

TEST(Keyboard, FocusStartsInFirstValueWithItsZeroSelected) {
    ActiveCalc calc;
    EXPECT_EQ(calc.FocusedName(), "txtInput1");
    QTest::keyClicks(calc.Focused(), "6");
    EXPECT_EQ(calc.form.txtInput1.Text(), "6");
}

// The arrows move as the buttons are drawn, two by two: "+" "-" over "*" "/".
TEST(Keyboard, ArrowsMoveWithinAGroupAndSelect) {
    ActiveCalc calc;
    calc.renderer.Dispatch([&] {
        calc.form.txtInput1.SetText("6");
        calc.form.txtInput2.SetText("3");
    });
    calc.Button(calc.form.optAdd)->setFocus();
    const struct {
        Qt::Key key;
        const char* focused;
        const char* answer;
    } steps[] = {
        {Qt::Key_Right, "optSubtract", "3"},  {Qt::Key_Down, "optDivide", "2"},
        {Qt::Key_Left, "optMultiply", "18"},  {Qt::Key_Up, "optAdd", "9"},
        {Qt::Key_Left, "optSubtract", "3"},   {Qt::Key_Up, "optDivide", "2"},
        {Qt::Key_Right, "optMultiply", "18"}, {Qt::Key_Down, "optAdd", "9"},
    };
    for (const auto& step : steps) {
        calc.Key(step.key);
        EXPECT_EQ(calc.FocusedName(), step.focused);
        EXPECT_EQ(calc.form.lblOutput.Caption(), step.answer) << step.focused;
        EXPECT_EQ(calc.driver.Read(std::string(step.focused) + ".Value"), "1");
        EXPECT_EQ(MisdrawnControl(calc), "");
    }
    EXPECT_FALSE(calc.form.optAdd2.Value()) << "the other group is not touched";
}

TEST(Keyboard, EnterAndSpacePressAButtonButNotABox) {
    ActiveCalc calc;
    calc.Edit(calc.form.txtInput1)->setFocus();
    calc.Key(Qt::Key_4);
    calc.Key(Qt::Key_Return);
    EXPECT_EQ(calc.form.lblMem[0][0]->Caption(), " ") << "Enter in a box presses nothing";
    calc.Button(calc.form.cmdEnter)->setFocus();
    calc.Key(Qt::Key_Return);
    EXPECT_EQ(calc.form.lblMem[0][0]->Caption(), "4");
    calc.Key(Qt::Key_Space);
    EXPECT_EQ(calc.form.lblMem[1][0]->Caption(), "4") << "a second store shifted the first";
    calc.Button(calc.form.optMultiply)->setFocus();
    calc.Key(Qt::Key_Enter);
    EXPECT_TRUE(calc.form.optMultiply.Value());
}

TEST(Keyboard, TabReachesOnlyWhatCanBeSeen) {
    ActiveCalc calc;
    calc.Edit(calc.form.txtInput1)->setFocus();
    // A group of operators is one stop: its "+" while none is selected.
    const std::vector<std::string> advanced = calc.TabCycle();
    EXPECT_EQ(advanced,
              (std::vector<std::string>{"txtInput1", "txtInput2", "cmdEnter", "txtInput3",
                                        "optAdd2", "cmdEnter2", "cmdExit", "cmdReset", "optAdd"}))
        << "\"Contract window\" shows only a sliver at the right edge";

    calc.Action(calc.form.mnuSimple)->trigger();
    calc.Edit(calc.form.txtInput1)->setFocus();
    EXPECT_EQ(calc.TabCycle(), (std::vector<std::string>{"txtInput1", "txtInput2", "cmdEnter",
                                                         "cmdExit", "cmdReset", "optAdd"}));

    // Focus on a box that goes out of sight goes to the value box before it, not on.
    calc.Action(calc.form.mnuAdvanced)->trigger();
    calc.Edit(calc.form.txtInput3)->setFocus();
    calc.Action(calc.form.mnuSimple)->trigger();
    EXPECT_EQ(calc.FocusedName(), "txtInput2");

    // A wider window brings "Contract window" within reach.
    calc.renderer.Dispatch([&] { calc.form.SetWidth(7460); });
    calc.Button(calc.form.optAdd)->setFocus();
    calc.Key(Qt::Key_Tab);
    EXPECT_EQ(calc.FocusedName(), "cmdResize");
}

TEST(Keyboard, MenusAndFunctionKeys) {
    ActiveCalc calc;
    calc.Key(Qt::Key_F1);
    EXPECT_TRUE(calc.driver.help.Loaded()) << "F1 opens How to use";

    calc.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
    QTest::keyClick(&calc.Window(), Qt::Key_M, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+M opens the Mode menu";
    EXPECT_EQ(menu->title(), "&Mode");
    QTest::keyClick(menu, Qt::Key_S);  // "&Simple"
    EXPECT_TRUE(calc.form.mnuSimple.Checked());
    EXPECT_EQ(calc.form.Height(), 2395);

    QTest::keyClick(calc.Focused(), Qt::Key_F10);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "F10 opens the menu bar";
    EXPECT_EQ(menu->title(), "&Mode");
    menu->close();

    QTest::keyClick(&calc.Window(), Qt::Key_H, Qt::AltModifier);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+H opens the Help menu";
    QTest::keyClick(menu, Qt::Key_A);  // "&About"
    EXPECT_TRUE(calc.driver.about.Loaded());
}

// A lone "0" is selected when the user meets it, so typing replaces it.
TEST(Keyboard, ALoneZeroGivesWay) {
    ActiveCalc calc;
    QLineEdit* second = calc.Edit(calc.form.txtInput2);
    QTest::mouseClick(second, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    EXPECT_EQ(second->selectedText(), "0");
    QTest::keyClicks(second, "6");
    EXPECT_EQ(second->text(), "6");

    QTest::keyClick(second, Qt::Key_Backspace);  // the zero rule writes "0" back
    EXPECT_EQ(second->text(), "0");
    QTest::keyClicks(second, "7");
    EXPECT_EQ(second->text(), "7");

    calc.Edit(calc.form.txtInput1)->setFocus();
    calc.Key(Qt::Key_Tab);  // into Second Value, which holds "7": nothing special
    calc.Key(Qt::Key_Backspace);
    EXPECT_EQ(second->text(), "0");
    calc.Edit(calc.form.txtInput1)->setFocus();
    calc.Key(Qt::Key_Tab);
    EXPECT_EQ(second->selectedText(), "0");
    QTest::keyClicks(second, "8");
    EXPECT_EQ(second->text(), "8");
}

}  // namespace

namespace {

// Numbers typed key by key into a box that holds "0": after each key, the box's text and the
// answer of its equation (First Value 2 or a first answer of 2, "*" selected).
TEST(Keyboard, NumbersAreTypedKeyByKey) {
    struct Step {
        QString key;  // one key; "Tab" leaves the box
        const char* text;
        const char* answer;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a negative number", {{"-", "-", "0"}, {"5", "-5", "-10"}}},
        {"a fraction with its zero", {{"0", "0", "0"}, {".", "0.", "0"}, {"5", "0.5", "1"}}},
        {"a fraction without", {{".", ".", "0"}, {"5", ".5", "1"}}},
        {"a negative fraction",
         {{"-", "-", "0"},
          {"0", "-0", "0"},
          {".", "-0.", "0"},
          {"2", "-0.2", "-0.4"},
          {"5", "-0.25", "-0.5"}}},
        {"an exponent",
         {{"1", "1", "2"}, {"e", "1e", "2"}, {"-", "1e-", "2"}, {"3", "1e-3", "0.002"}}},
        {"zeros after the point",
         {{".", ".", "0"}, {"0", ".0", "0"}, {"0", ".00", "0"}, {"1", ".001", "0.002"}}},
        // What reads as zero and is no number being typed is "0" at once, as ever.
        {"a letter, refused, and the digit after it", {{"x", "0", "0"}, {"7", "0", "0"}}},
        {"a second zero", {{"0", "0", "0"}, {"0", "0", "0"}}},
        {"a blank", {{" ", "0", "0"}}},
        {"a sign, then a letter", {{"-", "-", "0"}, {"x", "0", "0"}}},
        // Leaving the box ends the typing: what is still half a number becomes "0".
        {"a sign left alone", {{"-", "-", "0"}, {"Tab", "0", "0"}}},
        {"a point left alone", {{"0", "0", "0"}, {".", "0.", "0"}, {"Tab", "0", "0"}}},
        {"a number left whole", {{"-", "-", "0"}, {"4", "-4", "-8"}, {"Tab", "-4", "-8"}}},
    };
    for (const Case& c : cases) {
        for (const auto* box : {"txtInput2", "txtInput3"}) {
            ActiveCalc calc;
            const bool second = std::string(box) == "txtInput3";
            calc.renderer.Dispatch([&] {
                calc.form.txtInput1.SetText("2");
                calc.form.optAdd.UserClick();
                calc.form.optMultiply2.UserClick();
            });
            if (!second) calc.renderer.Dispatch([&] { calc.form.optMultiply.UserClick(); });
            const platform::TextBox& model = second ? calc.form.txtInput3 : calc.form.txtInput2;
            const platform::Label& answer = second ? calc.form.lblOutput2 : calc.form.lblOutput;
            QLineEdit* edit = calc.Edit(model);
            edit->setFocus();
            edit->selectAll();
            std::string typed;
            for (const Step& step : c.steps) {
                if (step.key == "Tab") {
                    calc.Key(Qt::Key_Tab);
                } else {
                    QTest::keyClicks(edit, step.key);
                }
                typed += step.key.toStdString();
                const std::string where = std::string(c.what) + " in " + box + ", after " + typed;
                EXPECT_EQ(edit->text().toStdString(), step.text) << where;
                EXPECT_EQ(model.Text(), step.text) << where;
                EXPECT_EQ(answer.Caption(), step.answer) << where;
                EXPECT_EQ(MisdrawnControl(calc), "") << where;
                EXPECT_EQ(testing_support::BrokenInvariant(calc.form), "") << where;
            }
        }
    }
}

}  // namespace

namespace {

// Memory without a mouse: Ctrl+R in a box is its MR (only where a click would offer MR, with
// memory not zero), and Tab reaches the memory display, whose value Ctrl+C copies.
TEST(Keyboard, MemoryIsRecalledAndCopiedFromTheKeyboard) {
    ActiveCalc calc;
    QLineEdit* second = calc.Edit(calc.form.txtInput2);
    second->setFocus();
    calc.Key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(second->text(), "0") << "no memory, nothing to recall";

    calc.renderer.Dispatch([&] {
        calc.form.txtInput1.SetText("6");
        calc.form.optMultiply.UserClick();
        calc.form.txtInput2.SetText("7");
        calc.form.cmdMemPlus1.UserClick();
        calc.form.txtInput2.SetText("2");
    });
    ASSERT_EQ(calc.form.lblMemShow.Caption(), "42");
    for (const platform::TextBox* box :
         {&calc.form.txtInput1, &calc.form.txtInput2, &calc.form.txtInput3}) {
        calc.Edit(*box)->setFocus();
        calc.Key(Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(box->Text(), "42") << box->Name();
    }
    EXPECT_EQ(calc.form.lblOutput.Caption(), "1764") << "recomputed as after MR";

    calc.Button(calc.form.cmdMemPlus1)->setFocus();
    for (int i = 0; i < 10 && calc.FocusedName() != "lblMemShow"; ++i) calc.Key(Qt::Key_Tab);
    ASSERT_EQ(calc.FocusedName(), "lblMemShow");
    QApplication::clipboard()->setText("before");
    calc.Key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "42");
    calc.Key(Qt::Key_Tab);
    EXPECT_EQ(calc.FocusedName(), "cmdMemClr");
}

}  // namespace

namespace {

// A sum typed through real key events, as a person types it; the keypad alone types one too.
TEST(Keyboard, ASumIsTypedAsItIsSaid) {
    struct Key {
        Qt::Key key;
        const char* text;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const Qt::KeyboardModifiers pad = Qt::KeypadModifier;
    const struct {
        const char* what;
        std::vector<Key> keys;
        const char* answer;
        const char* secondAnswer;
        const char* focused;
    } cases[] = {
        {"6*7",
         {{Qt::Key_6, "6"}, {Qt::Key_Asterisk, "*"}, {Qt::Key_7, "7"}},
         "42",
         "0",
         "txtInput2"},
        {"6*7+1",
         {{Qt::Key_6, "6"},
          {Qt::Key_Asterisk, "*"},
          {Qt::Key_7, "7"},
          {Qt::Key_Plus, "+"},
          {Qt::Key_1, "1"}},
         "42",
         "43",
         "txtInput3"},
        {"1+2+3+4 on the keypad",
         {{Qt::Key_1, "1", pad},
          {Qt::Key_Plus, "+", pad},
          {Qt::Key_2, "2", pad},
          {Qt::Key_Plus, "+", pad},
          {Qt::Key_3, "3", pad},
          {Qt::Key_Plus, "+", pad},
          {Qt::Key_4, "4", pad},
          {Qt::Key_Enter, "\r", pad}},
         "6",
         "10",
         "txtInput3"},
        {"-2*-3",
         {{Qt::Key_Minus, "-"},
          {Qt::Key_2, "2"},
          {Qt::Key_Asterisk, "*"},
          {Qt::Key_Minus, "-"},
          {Qt::Key_3, "3"}},
         "6",
         "0",
         "txtInput2"},
        // A layout that gives the keypad's decimal key a comma still types the point.
        {"1,5/2 on a German keypad",
         {{Qt::Key_1, "1", pad},
          {Qt::Key_Comma, ",", pad},
          {Qt::Key_5, "5", pad},
          {Qt::Key_Slash, "/", pad},
          {Qt::Key_2, "2", pad}},
         "0.75",
         "0",
         "txtInput2"},
    };
    for (const auto& c : cases) {
        ActiveCalc calc;
        for (const Key& key : c.keys) {
            QTest::sendKeyEvent(QTest::KeyAction::Click, calc.Focused(), key.key,
                                QString::fromLatin1(key.text), key.modifiers);
        }
        EXPECT_EQ(calc.form.lblOutput.Caption(), c.answer) << c.what;
        EXPECT_EQ(calc.form.lblOutput2.Caption(), c.secondAnswer) << c.what;
        EXPECT_EQ(calc.FocusedName(), c.focused) << c.what;
        EXPECT_EQ(calc.Edit(calc.form.txtInput1)->text().toStdString(), calc.form.txtInput1.Text());
        EXPECT_EQ(MisdrawnControl(calc), "") << c.what;
    }
}

// After an operator key the next box's text is selected, so the next digit replaces it; a
// key that can do nothing leaves the box as it was.
TEST(Keyboard, AnOperatorKeySelectsTheNextBox) {
    ActiveCalc calc;
    calc.renderer.Dispatch([&] { calc.form.txtInput2.SetText("9"); });
    calc.Type("6*");
    EXPECT_EQ(calc.FocusedName(), "txtInput2");
    EXPECT_EQ(calc.Edit(calc.form.txtInput2)->selectedText(), "9");
    calc.Type("7/");
    EXPECT_EQ(calc.Edit(calc.form.txtInput3)->selectedText(), "0");
    calc.Type("*");  // nothing to upload
    EXPECT_EQ(calc.form.txtInput3.Text(), "0");
    EXPECT_EQ(calc.driver.app.Beeps(), 1);
    EXPECT_FALSE(calc.form.optMultiply2.Value());
}

// "upload to eq1" hides itself as it is pressed: focus goes to Third Value, not on to M+.
TEST(Keyboard, FocusFallsBackToAValueNeverOnAButton) {
    ActiveCalc calc;
    calc.Type("6*7+1");
    calc.Button(calc.form.cmdUpload)->setFocus();
    calc.Key(Qt::Key_Space);
    EXPECT_EQ(calc.form.txtInput1.Text(), "42");
    EXPECT_EQ(calc.FocusedName(), "txtInput3");
    calc.Type("2");
    EXPECT_EQ(calc.form.txtInput3.Text(), "2");
}

}  // namespace

namespace {

// A size the window manager gives holds, with focus in any box; a focused box that leaves
// reach hands focus back to a value box in reach, or to none (never to a button), and gets
// it back when the window grows again.
TEST(Keyboard, AResizeHoldsAndFocusNeverFallsOnAButton) {
    struct Step {
        QSize client;  // as the window manager sets it
        const char* focused;
    };
    const struct {
        const char* box;
        std::vector<Step> steps;
    } cases[] = {
        {"txtInput3", {{{382, 110}, "(none)"}, {{382, 286}, "txtInput3"}}},
        {"txtInput3", {{{382, 170}, "txtInput2"}, {{382, 286}, "txtInput2"}}},
        {"txtInput2", {{{250, 150}, "txtInput1"}}},
        {"txtInput1", {{{60, 150}, "(none)"}, {{384, 311}, "txtInput1"}}},
    };
    for (const auto& c : cases) {
        ActiveCalc calc;
        calc.LiftFloor();
        QWidget* box =
            calc.Widget(*calc.Window().ControlOf(calc.Window().findChild<QWidget*>(c.box)));
        box->setFocus();
        calc.Type("-");
        for (const Step& step : c.steps) {
            calc.Window().resize(step.client);
            QTest::qWait(10);
            EXPECT_EQ(calc.Window().size(), step.client) << c.box << ": the size holds";
            EXPECT_EQ(calc.form.Width(), platform::qt::ToTwips(calc.Window().OuterSize().width()));
            EXPECT_EQ(calc.FocusedName(), step.focused)
                << c.box << " at " << step.client.width() << "x" << step.client.height();
            EXPECT_EQ(MisdrawnControl(calc), "");
        }
    }
}

// Simple chosen while maximized shrinks the window only as it is restored, outside any
// handler: Third Value then leaves reach with a number half typed in it, which Simple moved up
// into Second Value as its "0". Focus moves back to Second Value; the window settles with
// everything in step, and the sum goes on from 6*7+.
TEST(Keyboard, FocusMovedByARestoreSettles) {
    ActiveCalc calc;
    calc.Type("6*7+");
    calc.Edit(calc.form.txtInput3)->setFocus();
    calc.Type("-");
    ASSERT_EQ(calc.form.txtInput3.Text(), "-");
    calc.Window().showMaximized();
    QTest::qWait(20);
    calc.Action(calc.form.mnuSimple)->trigger();
    EXPECT_EQ(calc.FocusedName(), "txtInput3") << "still in sight while maximized";
    calc.Window().showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return calc.Window().OuterSize() == QSize(384, 160); }));
    EXPECT_EQ(calc.FocusedName(), "txtInput2");
    EXPECT_EQ(calc.Edit(calc.form.txtInput2)->selectedText(), "0");
    EXPECT_EQ(calc.form.txtInput1.Text(), "42");
    EXPECT_EQ(calc.form.txtInput3.Text(), "0") << "a half-typed number left behind";
    EXPECT_FALSE(calc.form.txtInput3.InReach());
    EXPECT_TRUE(calc.Edit(calc.form.txtInput3)->isHidden() ||
                !(calc.Edit(calc.form.txtInput3)->focusPolicy() & Qt::TabFocus));
    EXPECT_EQ(MisdrawnControl(calc), "");
    calc.Type("8");
    EXPECT_EQ(calc.form.lblOutput.Caption(), "50");
}

}  // namespace

namespace {

// Keys as the window system delivers them: to the window, which hands them to the focus and
// on to its parents.
void Press(QWidget* widget, Qt::Key key, const char* text, bool flaggedRepeat = false) {
    QTest::simulateEvent(widget->window()->windowHandle(), true, key, Qt::NoModifier,
                         QString::fromLatin1(text), flaggedRepeat);
}
void Release(QWidget* widget, Qt::Key key, const char* text) {
    QTest::simulateEvent(widget->window()->windowHandle(), false, key, Qt::NoModifier,
                         QString::fromLatin1(text), false);
}

// A key held down repeats as X sends it: presses without releases, flagged or not. Stepping
// back and moving on happen on a fresh press only.
TEST(Keyboard, HeldKeysStayInTheirBox) {
    for (const bool flagged : {false, true}) {
        ActiveCalc calc;
        calc.Type("6*7+12");
        QWidget* third = calc.Focused();
        Press(third, Qt::Key_Backspace, "\b");
        for (int i = 0; i < 10; ++i) Press(calc.Focused(), Qt::Key_Backspace, "\b", flagged);
        Release(calc.Focused(), Qt::Key_Backspace, "\b");
        EXPECT_EQ(calc.FocusedName(), "txtInput3") << flagged;
        EXPECT_EQ(calc.form.txtInput3.Text(), "0") << flagged;
        EXPECT_EQ(calc.form.txtInput2.Text(), "7") << flagged;
        calc.Key(Qt::Key_Backspace);  // a fresh press stays too: the user typed here
        EXPECT_EQ(calc.FocusedName(), "txtInput3") << flagged;
        EXPECT_EQ(calc.form.txtInput2.Text(), "7") << flagged;

        ActiveCalc held;
        held.Type("6");
        Press(held.Focused(), Qt::Key_Plus, "+");
        for (int i = 0; i < 4; ++i) Press(held.Focused(), Qt::Key_Plus, "+", flagged);
        Release(held.Focused(), Qt::Key_Plus, "+");
        EXPECT_TRUE(held.form.optAdd.Value()) << flagged;
        EXPECT_FALSE(held.form.optAdd2.Value()) << flagged;
        EXPECT_EQ(held.form.txtInput2.Text(), "0") << flagged;
        EXPECT_EQ(held.FocusedName(), "txtInput2") << flagged;
    }
}

// A held Enter or Space presses a button once, as X sends the repeats: "Sto" stores one row.
TEST(Keyboard, AHeldKeyPressesAButtonOnce) {
    const struct {
        Qt::Key key;
        const char* text;
    } keys[] = {{Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Space, " "}};
    for (const auto& k : keys) {
        for (const bool flagged : {false, true}) {
            ActiveCalc calc;
            calc.Type("4*2+1");
            for (const platform::CommandButton* sto : {&calc.form.cmdEnter, &calc.form.cmdEnter2}) {
                calc.Button(*sto)->setFocus();
                Press(calc.Focused(), k.key, k.text);
                for (int i = 0; i < 4; ++i) Press(calc.Focused(), k.key, k.text, flagged);
                Release(calc.Focused(), k.key, k.text);
            }
            const std::string held = std::string(k.text) + (flagged ? " flagged" : " unflagged");
            EXPECT_EQ(calc.form.lblMem[0][4]->Caption(), "9") << held;
            EXPECT_EQ(calc.form.lblMem[1][4]->Caption(), "8") << held;
            EXPECT_EQ(calc.form.lblMem[2][4]->Caption(), " ") << held << ": one row each";
        }
    }
}

// On a whole value that Tab selected, "+" and "-" are the operator: a value mended on the way
// back reads on as said.
TEST(Keyboard, ASignOnAValueTabSelectedIsTheOperator) {
    const struct {
        const char* first;
        const char* then;
        const char* answer;
    } sums[] = {{"21+34", "+56", "102"}, {"21*34", "-5", "403"}};
    for (const auto& sum : sums) {
        ActiveCalc calc;
        calc.Type(sum.first);
        calc.Key(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_EQ(calc.FocusedName(), "txtInput1") << sum.first;
        calc.Type("12");
        calc.Key(Qt::Key_Tab);
        ASSERT_EQ(calc.FocusedName(), "txtInput2") << sum.first;
        calc.Type(sum.then);
        EXPECT_EQ(calc.form.txtInput2.Text(), "34") << sum.first;
        EXPECT_EQ(calc.form.lblOutput2.Caption(), sum.answer) << sum.first;
    }
}

// An ended sum ends as focus leaves its box: back in it by Tab, a digit edits the box.
TEST(Keyboard, FocusAwayAndBackAfterEnterEdits) {
    ActiveCalc calc;
    calc.Type("6*7");
    calc.Key(Qt::Key_Return);
    calc.Key(Qt::Key_Tab);
    ASSERT_EQ(calc.FocusedName(), "cmdEnter");
    calc.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(calc.FocusedName(), "txtInput2");
    calc.Type("5");
    EXPECT_EQ(calc.form.txtInput1.Text(), "6");
    EXPECT_EQ(calc.form.txtInput2.Text(), "5");
    EXPECT_EQ(calc.form.lblOutput.Caption(), "30");
}

// The real keys for a driver's "keys" text, typed as the window system delivers them.
void TypeAsDriverKeys(ActiveCalc& calc, const std::string& keys) {
    for (const char key : keys) {
        switch (key) {
            case '\b':
                calc.Key(Qt::Key_Backspace);
                break;
            case '\x7f':
                calc.Key(Qt::Key_Delete);
                break;
            case '\r':
                calc.Key(Qt::Key_Return);
                break;
            case '\x1b':
                calc.Key(Qt::Key_Escape);
                break;
            default:
                QTest::keyClick(calc.Window().windowHandle(), key);
        }
    }
}

// What a driver's action is on the real widgets: keys, Tab or Shift+Tab until the control
// has focus, a click (into a box after its text), the Right arrow, Home and Right to a place.
void DoAsDriverDoes(ActiveCalc& calc, const std::string& action) {
    const std::string verb = action.substr(0, action.find(' '));
    const std::string rest = action.substr(action.find(' ') + 1);
    if (verb == "keys") return TypeAsDriverKeys(calc, rest);
    if (verb == "arrow") return calc.Key(Qt::Key_Right);
    if (verb == "caret") {
        calc.Key(Qt::Key_Home);
        for (int i = 0; i < std::stoi(rest); ++i) calc.Key(Qt::Key_Right);
        return;
    }
    const platform::Control* control = nullptr;
    for (const auto& each : calc.form.Controls()) {
        if (each->Name() == rest) control = each.get();
    }
    ASSERT_NE(control, nullptr) << action;
    if (verb == "tab") {
        const auto& order = calc.form.tabOrder;
        const auto at = [&](const std::string& name) {
            return std::find_if(order.begin(), order.end(),
                                [&](const platform::Control* c) { return c->Name() == name; });
        };
        const bool back = at(rest) < at(calc.FocusedName());
        for (int i = 0; i < 30 && calc.FocusedName() != rest; ++i) {
            calc.Key(back ? Qt::Key_Backtab : Qt::Key_Tab,
                     back ? Qt::ShiftModifier : Qt::NoModifier);
        }
        return;
    }
    QWidget* widget = calc.Window().WidgetOf(*control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {  // by its right edge
        return QTest::mouseClick(edit, Qt::LeftButton, {},
                                 QPoint(edit->width() - 4, edit->height() / 2));
    }
    QTest::mouseClick(widget, Qt::LeftButton);
}

// The scenario driver edits a box as its line edit does and moves focus as the widgets do:
// the same actions on the real widgets and on the driver leave the same texts, focus, and
// selection and caret in the focused box.
TEST(Keyboard, TheScenarioDriverTypesAsTheWidgetsDo) {
    const std::vector<std::vector<std::string>> rows = {
        {"keys 6*7"},
        {"keys 6*7+1"},
        {"keys 12\b3"},
        {"keys 6*7\r5*3"},
        {"keys 6*7\r\b5"},
        {"keys -5*-2"},
        {"keys 1e-3*1000"},
        {"keys 6*\b5"},
        {"keys 6*7+12\b\b\b"},
        {"keys 8/0"},
        {"keys 8/02"},
        {"keys 6*7\x1b"},
        {"keys 6*7\x1b"
         "5"},
        {"keys 12\x7f"},
        {"keys 0.5*"},
        {"keys 5/1\b+"},
        {"keys \b\b7"},
        {"keys 6*7+1\b\b*2"},
        {"keys 6*7=\x7f"},
        {"keys -"},
        {"keys -*3"},
        {"keys 1+2+3+4"},
        {"keys 7\x1b\x1b"},
        {"keys 6*7\r", "tab txtInput3", "tab txtInput2", "keys 5"},
        {"keys 6*7", "click txtInput1", "keys 2"},
        {"keys 6*7", "click optAdd", "tab txtInput1", "keys 9"},
        {"keys 65", "caret 0", "keys -"},
        {"keys 6*", "click txtInput1", "keys \b\b3*4"},
        {"keys 6*7+1", "click cmdUpload"},
        {"keys 12", "caret 1", "arrow", "keys 3"},
        {"keys 6*7", "tab txtInput3", "keys 1"},
        {"keys 6*7\r", "click txtInput2", "keys 5"},
        {"keys -", "click optMultiply", "keys 3"},
        {"keys 6*7+1", "click cmdEnter2", "keys 2"},
        {"keys 5*", "click txtInput2", "keys 4"},
        {"click optMultiply"},
        {"keys 6*7", "tab cmdEnter", "tab txtInput2"},
        // A click on an operator moves on as typing it does; a click elsewhere leaves focus in
        // the box, and a key typed on a button goes back to the box as it was left.
        {"keys 6", "click optMultiply", "keys 7"},
        {"keys 6*7", "click optAdd2", "keys 1"},
        {"keys 6*7+1", "click optMultiply2", "keys 2"},
        {"keys 6", "click cmdEnter", "keys 7"},
        {"keys 6*", "click lblOutput", "keys 7"},
        {"keys 6*7", "tab cmdEnter", "keys 5"},
        {"keys 6*", "tab cmdEnter", "keys 5"},
        {"keys 6*7", "tab cmdEnter", "keys \r5"},
        {"keys 6*7", "tab cmdEnter", "keys \x1b"},
        {"keys 6*7", "tab cmdEnter", "keys +2"},
    };
    for (const std::vector<std::string>& row : rows) {
        std::string said;
        for (const std::string& action : row) said += "[" + action + "]";
        ActiveCalc calc;
        testing_support::CalcDriver driver;
        for (const std::string& action : row) {
            DoAsDriverDoes(calc, action);
            driver.Do(action);
        }
        const std::string focused = calc.FocusedName();
        EXPECT_EQ(driver.Read("Focus"), focused) << said;
        for (const platform::TextBox* box :
             {&calc.form.txtInput1, &calc.form.txtInput2, &calc.form.txtInput3}) {
            EXPECT_EQ(driver.Read(box->Name()), box->Text()) << said;
            if (box->Name() != focused) continue;
            const QLineEdit* edit = calc.Edit(*box);
            EXPECT_EQ(driver.Read(box->Name() + ".Selected"), edit->selectedText().toStdString())
                << said;
            EXPECT_EQ(driver.Read(box->Name() + ".Caret"), std::to_string(edit->cursorPosition()))
                << said;
        }
    }
}

// Keys as the edit takes them: the keypad's Enter presses a focused button; a key held with
// Ctrl types nothing into a value box.
TEST(Keyboard, KeysAsTheEditTakesThem) {
    ActiveCalc calc;
    calc.Type("4");
    calc.Button(calc.form.cmdEnter)->setFocus();
    QTest::keyClick(calc.Focused(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(calc.form.lblMem[0][0]->Caption(), "4") << "keypad Enter on Sto stores";
    calc.Edit(calc.form.txtInput1)->setFocus();
    QTest::sendKeyEvent(QTest::KeyAction::Click, calc.Focused(), Qt::Key_Slash, "/",
                        Qt::ControlModifier | Qt::KeypadModifier);
    QTest::sendKeyEvent(QTest::KeyAction::Click, calc.Focused(), Qt::Key_5, "5", Qt::AltModifier);
    EXPECT_EQ(calc.form.txtInput1.Text(), "4");
    EXPECT_FALSE(calc.form.optDivide.Value());
}

// The main keyboard's comma types the point in every language, as the keypad's decimal key
// does: "12,5" typed never reads as 12.
TEST(Keyboard, TheCommaKeyTypesThePointInEveryLanguage) {
    const struct {
        const char* locale;
        const char* typed;
        const char* answer;
    } cases[] = {{"de_DE", "12.5", "25"}, {"fr_FR", "12.5", "25"}, {"es_ES", "12.5", "25"},
                 {"C", "12.5", "25"},     {"es_MX", "12.5", "25"}, {"de_CH", "12.5", "25"}};
    for (const auto& c : cases) {
        WindowLanguage language(c.locale);
        ActiveCalc calc;
        calc.Type("12");
        QTest::sendKeyEvent(QTest::KeyAction::Click, calc.Focused(), Qt::Key_Comma, ",",
                            Qt::NoModifier);
        calc.Type("5*2");
        EXPECT_EQ(calc.form.txtInput1.Text(), c.typed) << c.locale;
        EXPECT_EQ(calc.form.lblOutput.Caption(), c.answer) << c.locale;
    }
}

// A number pasted in the window language's notation goes in in the calculator's own; one
// that the calculator would read as another number says, under the box, what was pasted;
// a text in the calculator's own form that reads so in the language too, and any other text,
// go in as they are.
TEST(Keyboard, APasteInEachLanguage) {
    const struct {
        const char* locale;
        const char* pasted;
        const char* box;
        const char* mark = "";
        const char* said = "";  // to a screen reader, after the value, for the mark
    } cases[] = {
        {"de_DE", "1.234,5", "1234.5"},
        {"de_DE", "12,5", "12.5"},
        {"de_DE", "1.234", "1234", "aus 1.234",
         "eingef\u00fcgt wurde 1.234, der Punkt wurde als Tausendertrennzeichen gelesen"},
        {"de_DE", "1.500", "1500", "aus 1.500",
         "eingef\u00fcgt wurde 1.500, der Punkt wurde als Tausendertrennzeichen gelesen"},
        {"de_DE", "12,50 \u20ac", "12.5"},
        {"de_DE", "-0,25", "-0.25"},
        {"fr_FR", "1 234,5", "1234.5"},
        {"fr_FR", "1\u00a0234,5", "1234.5"},
        {"fr_FR", "1\u202f234,5", "1234.5"},
        {"C", "1,234.50", "1234.5"},
        {"C", "1,500", "1500", "was 1,500",
         "pasted as 1,500, the comma read as a thousands separator"},
        {"C", "1.5E+20", "1.5E+20"},
        {"C", "3,5", "3,5"},
        {"C", "12.5%", "12.5%"},
        {"de_DE", "12,5 kg", "12,5 kg"},
        {"es_ES", "1.234,5", "1234.5"},
        {"es_ES", "-1.500", "-1500", "era -1.500",
         "se ha pegado -1.500 y el punto se ha le\u00eddo como separador de miles"},
        {"es_MX", "1,234.5", "1234.5"},
        {"es_MX", "1.234,5", "1.234,5"},
        {"de_CH", "1\u2019234.5", "1234.5"},
    };
    for (const auto& c : cases) {
        WindowLanguage language(c.locale);
        ActiveCalc calc;
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        calc.Edit(calc.form.txtInput1)->selectAll();
        QTest::keyClick(calc.Focused(), Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(calc.form.txtInput1.Text(), c.box) << c.locale << " " << c.pasted;
        EXPECT_EQ(calc.Edit(calc.form.txtInput1)->text().toStdString(), c.box);
        EXPECT_EQ(calc.form.txtInput1.Footnote(), c.mark) << c.locale << " " << c.pasted;
        // Heard, the mark says how the paste was read, not the number a second time.
        const QString description = calc.Edit(calc.form.txtInput1)->accessibleDescription();
        if (*c.said != '\0') {
            EXPECT_TRUE(description.endsWith(QString::fromUtf8(c.said)))
                << c.locale << " " << c.pasted << ": " << description.toStdString();
            EXPECT_FALSE(description.contains(QString::fromUtf8(c.mark)))
                << c.locale << " " << c.pasted << ": " << description.toStdString();
        }
        // The mark goes with the next change, as every mark does.
        calc.Type("7");
        EXPECT_EQ(calc.form.txtInput1.Footnote(), "") << c.locale << " " << c.pasted;
    }
}

// The action of a line edit's own context menu with these words (as the edit translates
// them); the menu stays open for the caller to close.
QAction* EditMenuAction(QLineEdit* edit, const char* words) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) return nullptr;
    const QString said = QCoreApplication::translate("QLineEdit", words);
    for (QAction* action : menu->actions()) {
        if (action->text() == said || action->text().startsWith(said + '\t')) return action;
    }
    return nullptr;
}

void TriggerAndClose(QAction* action) {
    ASSERT_NE(action, nullptr);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    action->trigger();
    if (menu != nullptr) menu->close();
}

// Part of an answer is selected with the mouse, as in any text: dragged over from before its
// first digit, the first digits are selected, and the answer has focus to copy them.
TEST(Keyboard, PartOfAnAnswerIsSelectedWithTheMouse) {
    ActiveCalc calc;
    calc.Type("123456+1");
    platform::qt::ValueLabel* answer = calc.ValueBox(calc.form.lblOutput);
    ASSERT_EQ(answer->text(), "123457");
    const QFontMetrics metrics(answer->font());
    const int band = answer->contentsRect().top() + metrics.height() / 2;
    const QPoint from(1, band);
    const QPoint to(
        answer->contentsRect().left() + answer->indent() + metrics.horizontalAdvance("123457") / 2,
        band);
    // The pointer comes over it, as a hand moves it there (told straight: a test's pointer may
    // already stand where the answer is).
    QEnterEvent enter(from, answer->mapTo(answer->window(), from), answer->mapToGlobal(from));
    QApplication::sendEvent(answer, &enter);
    QTest::mousePress(answer, Qt::LeftButton, {}, from);
    QTest::mouseMove(answer, to);
    QTest::mouseRelease(answer, Qt::LeftButton, {}, to);
    const QString selected = answer->selectedText();
    EXPECT_FALSE(selected.isEmpty());
    EXPECT_LT(selected.size(), 6) << selected.toStdString();
    EXPECT_TRUE(QString("123457").startsWith(selected)) << selected.toStdString();
    EXPECT_TRUE(answer->hasFocus());
}

// Ctrl+Shift+C copies the value that the focused control copies; with focus on a control that
// copies none (Reset) or on nothing, it copies nothing and leaves the clipboard as it was.
TEST(Keyboard, CopyingTheFocusedValueWhereThereIsNone) {
    ActiveCalc calc;
    calc.Type("6*7");
    const struct {
        const char* focus;
        std::function<void()> put;
        const char* clipboard;
    } cases[] = {
        {"Second Value", [&] { calc.Edit(calc.form.txtInput2)->setFocus(); }, "42"},
        {"Reset", [&] { calc.Window().WidgetOf(calc.form.cmdReset)->setFocus(); }, "before"},
        {"nothing",
         [&] {
             if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
         },
         "before"},
    };
    for (const auto& c : cases) {
        QApplication::clipboard()->setText("before");
        c.put();
        QTest::keyClick(calc.Window().windowHandle(), Qt::Key_C,
                        Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.clipboard) << c.focus;
    }
}

// The calculator's own copies paste back as themselves in a language whose notation reads
// them otherwise ("1.234" is 1234 in German), however they were copied and pasted; the same
// text from elsewhere is read in the window's notation, and says so.
TEST(Keyboard, OwnCopiesPasteBackAsThemselves) {
    WindowLanguage language("de_DE");
    ActiveCalc calc;
    calc.Type("1.234+0");
    calc.renderer.Dispatch([&] { calc.driver.Do("click cmdEnter"); });
    ASSERT_EQ(calc.form.lblOutput.Caption(), "1.234");
    ASSERT_EQ(calc.form.lblMem[0][0]->Caption(), "1.234");
    QLineEdit* first = calc.Edit(calc.form.txtInput1);
    QLineEdit* third = calc.Edit(calc.form.txtInput3);
    auto keys = [&](QWidget* widget, QKeyCombination combination) {
        widget->setFocus();
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
        QTest::keyClick(widget, combination.key(), combination.keyboardModifiers());
    };
    const struct {
        const char* how;
        std::function<void()> copy;
    } copies[] = {
        {"Ctrl+C on the answer",
         [&] { keys(calc.ValueBox(calc.form.lblOutput), Qt::CTRL | Qt::Key_C); }},
        {"the answer's menu",
         [&] {
             platform::qt::ValueLabel* answer = calc.ValueBox(calc.form.lblOutput);
             QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                     answer->mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(answer, &event);
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(menu, nullptr);
             TriggerAndClose(menu->actions().first());
         }},
        {"Ctrl+Shift+C in Second Value",
         [&] { keys(calc.Edit(calc.form.txtInput2), Qt::CTRL | Qt::SHIFT | Qt::Key_C); }},
        {"Ctrl+C on a stored row",
         [&] { keys(calc.ValueBox(*calc.form.lblMem[0][0]), Qt::CTRL | Qt::Key_C); }},
        {"Ctrl+C in First Value", [&] { keys(first, Qt::CTRL | Qt::Key_C); }},
        {"First Value's menu",
         [&] {
             first->selectAll();
             TriggerAndClose(EditMenuAction(first, "&Copy"));
         }},
    };
    auto pasteByKeys = [&](QLineEdit* into) { keys(into, Qt::CTRL | Qt::Key_V); };
    auto pasteByMenu = [&](QLineEdit* into) {
        into->setFocus();
        into->selectAll();
        TriggerAndClose(EditMenuAction(into, "&Paste"));
    };
    const std::function<void(QLineEdit*)> pastes[] = {pasteByKeys, pasteByMenu};
    for (const auto& [how, copy] : copies) {
        for (const auto& paste : pastes) {
            QApplication::clipboard()->setText("before");
            copy();
            EXPECT_EQ(QApplication::clipboard()->text(), "1.234") << how;
            paste(third);
            EXPECT_EQ(calc.form.txtInput3.Text(), "1.234") << how;
            EXPECT_EQ(calc.form.txtInput3.Footnote(), "") << how;
        }
    }
    // Cut, and pasted back where it was.
    for (const char* how : {"keys", "menu"}) {
        first->setFocus();
        first->selectAll();
        if (how == std::string("keys")) {
            QTest::keyClick(first, Qt::Key_X, Qt::ControlModifier);
        } else {
            TriggerAndClose(EditMenuAction(first, "Cu&t"));
        }
        EXPECT_EQ(calc.form.txtInput1.Text(), "0") << how;
        pasteByKeys(first);
        EXPECT_EQ(calc.form.txtInput1.Text(), "1.234") << "cut by " << how;
    }
    // The same text from another program.
    QApplication::clipboard()->setText("1.234");
    pasteByKeys(calc.Edit(calc.form.txtInput2));
    EXPECT_EQ(calc.form.txtInput2.Text(), "1234");
    EXPECT_EQ(calc.form.txtInput2.Footnote(), "aus 1.234");
}

// Text that goes in at once by other ways than a paste is read the same way: dropped, or put in
// by assistive technology. Undo gives back the box's own text as it was.
TEST(Keyboard, EveryWayInReadsTheWindowsNotation) {
    WindowLanguage language("de_DE");
    ActiveCalc calc;
    QLineEdit* third = calc.Edit(calc.form.txtInput3);
    QMimeData dragged;
    dragged.setText("1.500");
    const QPoint at(third->width() - 4, third->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(third, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(third, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(third, &drop);
    EXPECT_EQ(calc.form.txtInput3.Text(), "01500") << "dropped after its 0";
    EXPECT_EQ(calc.form.txtInput3.Footnote(), "aus 1.500");

    QLineEdit* second = calc.Edit(calc.form.txtInput2);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(second);
    ASSERT_NE(accessible, nullptr);
    accessible->setText(QAccessible::Value, "-2.500");
    EXPECT_EQ(calc.form.txtInput2.Text(), "-2500");
    EXPECT_EQ(calc.form.txtInput2.Footnote(), "aus -2.500");

    // Typed, "1.500" is the calculator's 1.5; undone to, it stays so.
    calc.Type("1.500");
    ASSERT_EQ(calc.form.txtInput1.Text(), "1.500");
    calc.Edit(calc.form.txtInput1)->selectAll();
    calc.Type("7");
    ASSERT_EQ(calc.form.txtInput1.Text(), "7");
    calc.Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(calc.form.txtInput1.Text(), "1.500");
    EXPECT_EQ(calc.form.txtInput1.Footnote(), "");
}

// A menu opened from the keyboard and closed again leaves the box as it was: a sign being
// typed stays, and the digit after it counts.
TEST(Keyboard, AMenuFromTheKeyboardLosesNothing) {
    ActiveCalc calc;
    calc.Type("6*-");
    QLineEdit* second = calc.Edit(calc.form.txtInput2);
    ASSERT_EQ(calc.Focused(), second);
    QTest::keyClick(second, Qt::Key_H, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    if (QApplication::focusWidget() != second) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == second; }));
    EXPECT_EQ(second->text(), "-");
    calc.Type("5");
    EXPECT_EQ(calc.form.txtInput2.Text(), "-5");
    EXPECT_EQ(calc.form.lblOutput.Caption(), "-30");
}

// Focus that the program moves into a box selects its text: the next digit replaces it.
TEST(Keyboard, MovedFocusSelects) {
    ActiveCalc calc;
    calc.Type("6*5+3");
    ASSERT_EQ(calc.FocusedName(), "txtInput3");
    calc.Action(calc.form.mnuSimple)->trigger();
    EXPECT_EQ(calc.FocusedName(), "txtInput2");
    EXPECT_EQ(calc.Edit(calc.form.txtInput2)->selectedText(), "3") << "moved up from Third Value";
    calc.Type("4");
    EXPECT_EQ(calc.form.txtInput2.Text(), "4");
}

}  // namespace

namespace {

// Where equation two is out of view, an operator in Second Value chains in equation one, as in
// Simple mode: 6*7+5 is 47. Reach is the form's own fact, as the renderer reports it.
TEST(Keyboard, AnOperatorOutOfViewChainsAsSimpleModeDoes) {
    ActiveCalc calc;
    calc.Window().resize(382, 170);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !calc.form.optAdd2.InReach(); }));
    EXPECT_TRUE(calc.form.txtInput2.InReach());
    calc.Type("6*7+");
    EXPECT_FALSE(calc.form.optAdd2.Value());
    EXPECT_EQ(calc.driver.app.Beeps(), 0);
    EXPECT_EQ(calc.FocusedName(), "txtInput2");
    EXPECT_EQ(calc.form.txtInput1.Text(), "42");
    calc.Type("5");
    EXPECT_EQ(calc.form.lblOutput.Caption(), "47");
    calc.Window().resize(384, 311);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calc.form.optAdd2.InReach(); }));
    calc.Type("+");
    EXPECT_TRUE(calc.form.optAdd2.Value());
}

}  // namespace

namespace {

// Text an input method commits passes the same key rules as typed text.
TEST(Keyboard, TextAnInputMethodCommitsIsTypedKeyByKey) {
    ActiveCalc calc;
    QInputMethodEvent commit;
    commit.setCommitString("6*7");
    QApplication::sendEvent(calc.Focused(), &commit);
    EXPECT_EQ(calc.form.txtInput1.Text(), "6");
    EXPECT_TRUE(calc.form.optMultiply.Value());
    EXPECT_EQ(calc.form.txtInput2.Text(), "7");
    EXPECT_EQ(calc.form.lblOutput.Caption(), "42");
    EXPECT_EQ(calc.FocusedName(), "txtInput2");
}

}  // namespace

namespace {

// A refused key holds with the keys that follow, until the person answers it: a selection
// made in the box with the keyboard is an answer, and the next digit replaces what it selects.
TEST(Keyboard, ASelectionInTheBoxAnswersARefusal) {
    ActiveCalc calc;
    calc.Type("2*1.2.");
    ASSERT_EQ(calc.driver.Read("Refusal"), "txtInput2: A number has only one decimal point");
    calc.Type("5");
    EXPECT_EQ(calc.form.txtInput2.Text(), "1.2") << "held";
    calc.Key(Qt::Key_A, Qt::ControlModifier);
    calc.Type("5");
    EXPECT_EQ(calc.driver.Read("Refusal"), "");
    EXPECT_EQ(calc.form.txtInput2.Text(), "5");
    EXPECT_EQ(calc.form.lblOutput.Caption(), "10");
}

}  // namespace
