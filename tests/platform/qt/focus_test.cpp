// SPDX-License-Identifier: GPL-3.0-or-later
// Keys land where the person looks: after a click anywhere, a key on a button, a menu, and a
// key held down, the next key goes to the sum.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "projection.h"
#include "qtcalc.h"

namespace {

// The calculator in the active window, keys typed as the window system delivers them: to the
// window, which hands each to whatever has focus as it comes.
struct TypedCalc : QtCalc {
    TypedCalc() { EXPECT_TRUE(Activate()); }
    std::string FocusedName() const {
        const platform::Control* control = Window().ControlOf(QApplication::focusWidget());
        return control != nullptr ? control->Name() : "(none)";
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Window().windowHandle(), key, modifiers);
    }
    // A point of the client area where no control lies.
    QPoint Background() const {
        QWidget* client = Window().centralWidget();
        for (int y = client->height() - 3; y > 0; y -= 4) {
            for (int x = client->width() - 3; x > 0; x -= 4) {
                if (client->childAt(x, y) == nullptr) return {x, y};
            }
        }
        return {};
    }
    void ClickOn(const std::string& name) {
        // The pointer comes over what it clicks, as a hand moves it there.
        if (name == "background") {
            QTest::mouseMove(Window().centralWidget(), Background());
            QTest::mouseClick(Window().centralWidget(), Qt::LeftButton, {}, Background());
            return;
        }
        for (const auto& control : form.Controls()) {
            if (control->Name() == name) {
                QWidget* widget = Window().WidgetOf(*control);
                ASSERT_TRUE(widget->isVisible()) << name;
                QTest::mouseMove(widget, QPoint(4, 4));
                QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
                return;
            }
        }
        FAIL() << "no control " << name;
    }
};

// After a click on a button, an answer, a caption, a picture or the window's background, the
// next key of the sum goes to the value box typed in: focus never stays where it cannot be
// seen or typed in. (A click on a box places the caret: no case here.)
TEST(Focus, AClickAnywhereLeavesTheKeysWithTheSum) {
    const struct {
        std::vector<std::string> clicks;  // after "2*3": Second Value 3, the answer 6
        std::string keys;
        const char* second;  // Second Value after the keys
        const char* answer;
        const char* focused;
    } cases[] = {
        {{"cmdEnter"}, "5", "5", "10", "txtInput2"},  // stored, the next digit begins anew
        {{"cmdMemPlus1"}, ".5", "3.5", "7", "txtInput2"},
        {{"cmdMemMinus1"}, "+4", "3", "6", "txtInput3"},
        {{"lblOutput"}, "\b7", "7", "14", "txtInput2"},
        {{"lblOutputb"}, "5", "35", "70", "txtInput2"},
        {{"lblInput1"}, "5", "35", "70", "txtInput2"},
        {{"lblEq2"}, "5", "35", "70", "txtInput2"},
        {{"imgLogo"}, "5", "35", "70", "txtInput2"},
        {{"background"}, "\x1b", "0", "0", "txtInput1"},
        {{"background"}, "\r4", "0", "0", "txtInput1"},
        {{"cmdEnter", "lblMem5a"}, "5", "5", "10", "txtInput2"},
        {{"cmdMemPlus1", "lblMemShow"}, "5", "35", "70", "txtInput2"},
        {{"cmdMemPlus1", "txtInput2", "cmdMemRcl2"}, "5", "5", "10", "txtInput2"},
    };
    for (const auto& c : cases) {
        TypedCalc calc;
        calc.Type("2*3");
        std::string said;
        for (const std::string& click : c.clicks) {
            said += click + " ";
            if (click == "txtInput2") {  // into the box, after its text
                QLineEdit* edit = calc.Edit(calc.form.txtInput2);
                QTest::mouseClick(edit, Qt::LeftButton, {},
                                  QPoint(edit->width() - 4, edit->height() / 2));
                continue;
            }
            calc.ClickOn(click);
            EXPECT_NE(calc.FocusedName(), "(none)") << said << ": focus shows somewhere";
            EXPECT_EQ(calc.FocusedName(), "txtInput2") << said;
        }
        calc.Type(c.keys);
        EXPECT_EQ(calc.form.txtInput2.Text(), c.second) << said;
        EXPECT_EQ(calc.form.lblOutput.Caption(), c.answer) << said;
        EXPECT_EQ(calc.FocusedName(), c.focused) << said;
        EXPECT_EQ(MisdrawnControl(calc), "") << said;
    }
}

// A control that hides or leaves reach while it has focus hands it back to the box typed in.
TEST(Focus, AControlGoingAwayHandsFocusBackToTheBox) {
    const struct {
        const char* what;
        std::function<void(TypedCalc&)> act;
    } cases[] = {
        {"memory Clr pressed",
         [](TypedCalc& calc) {
             calc.ClickOn("cmdMemPlus1");
             calc.Button(calc.form.cmdMemClr)->setFocus(Qt::TabFocusReason);
             calc.Key(Qt::Key_Space);
         }},
        {"the store's Clr pressed",
         [](TypedCalc& calc) {
             calc.ClickOn("cmdEnter");
             calc.Button(calc.form.cmdEqnClr)->setFocus(Qt::TabFocusReason);
             calc.Key(Qt::Key_Return);
         }},
        {"M+ narrowed out of reach",
         [](TypedCalc& calc) {
             calc.LiftFloor();
             calc.Button(calc.form.cmdMemPlus1)->setFocus(Qt::TabFocusReason);
             calc.Window().resize(calc.Window().width() - 60, calc.Window().height());
             QTest::qWait(10);
         }},
        {"an operator's group out of reach",
         [](TypedCalc& calc) {
             calc.Button(calc.form.optAdd2)->setFocus(Qt::TabFocusReason);
             calc.Action(calc.form.mnuSimple)->trigger();
         }},
    };
    for (const auto& c : cases) {
        TypedCalc calc;
        calc.Type("2*3");
        c.act(calc);
        EXPECT_EQ(calc.FocusedName(), "txtInput2") << c.what;
        EXPECT_TRUE(QApplication::focusWidget()->isVisible()) << c.what;
        calc.Type("4");
        EXPECT_EQ(calc.form.txtInput2.Text(), "4") << c.what << ": focus handed back selects";
        EXPECT_EQ(MisdrawnControl(calc), "") << c.what;
    }
}

// A key that a focused control leaves, or typed with focus on nothing, reaches the box; a
// button keeps Enter and Space.
TEST(Focus, KeysOnAFocusedControlGoToTheBox) {
    TypedCalc calc;
    calc.Type("6*7");
    calc.Key(Qt::Key_Tab);
    ASSERT_EQ(calc.FocusedName(), "cmdEnter");
    calc.Key(Qt::Key_Space);
    EXPECT_EQ(calc.form.lblMem[0][4]->Caption(), "42") << "Space presses Sto";
    calc.Key(Qt::Key_Return);
    EXPECT_EQ(calc.form.lblMem[1][4]->Caption(), "42") << "Enter presses Sto";
    calc.Type("+1");
    EXPECT_EQ(calc.form.lblOutput2.Caption(), "43");
    EXPECT_EQ(calc.FocusedName(), "txtInput3");

    calc.Button(calc.form.cmdMemPlus2)->setFocus(Qt::TabFocusReason);
    calc.Key(Qt::Key_Backspace);
    EXPECT_EQ(calc.form.txtInput3.Text(), "0") << "the 1 typed there is deleted";
    calc.Button(calc.form.cmdMemPlus2)->setFocus(Qt::TabFocusReason);
    calc.Key(Qt::Key_Space);
    ASSERT_EQ(calc.form.lblMemShow.Caption(), "42");
    calc.ValueBox(calc.form.lblMemShow)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(calc.FocusedName(), "lblMemShow");
    calc.Type("2");
    EXPECT_EQ(calc.form.lblOutput2.Caption(), "44");

    QApplication::focusWidget()->clearFocus();
    ASSERT_EQ(calc.FocusedName(), "(none)");
    calc.Type("5");
    EXPECT_EQ(calc.form.txtInput3.Text(), "25");
    EXPECT_EQ(MisdrawnControl(calc), "");
}

// Alt, Alt+letter, F10 or a box's context menu, then Escape: the box has its text, caret and
// selection as before, and the next key goes to it. One Escape leaves the menus entirely.
TEST(Focus, MenusGiveEverythingBack) {
    auto alt = [](TypedCalc& calc) { calc.Key(Qt::Key_Alt); };
    auto escapePopup = [](TypedCalc&) {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "a menu opened";
        QTest::keyClick(popup, Qt::Key_Escape);
    };
    const struct {
        const char* what;
        std::function<void(TypedCalc&)> open;
        std::function<void(TypedCalc&)> close;
    } ways[] = {
        {"Alt, Alt", alt, alt},
        {"Alt, Escape", alt, [](TypedCalc& calc) { calc.Key(Qt::Key_Escape); }},
        {"Alt+M, Escape", [](TypedCalc& calc) { calc.Key(Qt::Key_M, Qt::AltModifier); },
         escapePopup},
        {"F10, Escape", [](TypedCalc& calc) { calc.Key(Qt::Key_F10); }, escapePopup},
        {"the box's context menu, Escape",
         [](TypedCalc& calc) {
             QWidget* edit = QApplication::focusWidget();
             QTest::mouseClick(calc.Window().windowHandle(), Qt::RightButton, {},
                               edit->mapTo(&calc.Window(), QPoint(8, 8)));
         },
         escapePopup},
    };
    for (const auto& way : ways) {
        // A whole value that Shift+Tab selected, and a caret at the end of a typed one.
        for (const bool selected : {true, false}) {
            TypedCalc calc;
            calc.Type("21+34");
            if (selected) calc.Key(Qt::Key_Backtab, Qt::ShiftModifier);
            const char* box = selected ? "txtInput1" : "txtInput2";
            QLineEdit* edit = calc.Edit(selected ? calc.form.txtInput1 : calc.form.txtInput2);
            ASSERT_EQ(calc.FocusedName(), box);
            const QString selection = edit->selectedText();
            const int caret = edit->cursorPosition();
            const std::string what = std::string(way.what) + (selected ? ", selected" : ", caret");
            way.open(calc);
            EXPECT_TRUE(QApplication::activePopupWidget() != nullptr ||
                        QApplication::focusWidget() != edit)
                << what << ": the menu has the keys";
            way.close(calc);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << what;
            EXPECT_EQ(calc.FocusedName(), box) << what;
            EXPECT_EQ(edit->selectedText(), selection) << what;
            EXPECT_EQ(edit->cursorPosition(), caret) << what;
            calc.Type("12");
            if (selected) {
                EXPECT_EQ(calc.form.txtInput1.Text(), "12") << what;
                EXPECT_EQ(calc.form.lblOutput.Caption(), "46") << what;
            } else {
                EXPECT_EQ(calc.form.txtInput2.Text(), "3412") << what;
            }
            EXPECT_FALSE(calc.Window().menuBar()->hasFocus()) << what;
        }
    }
}

}  // namespace

namespace {

// Keys held down as X delivers them, each at the time it happens, with its scan code: the
// first press, then repeats in one of the ways X sends them, then the release. The repeats go
// to whatever has focus by then.
enum class Repeats {
    PressesUnflagged,  // presses without releases, not marked as repeats
    PressesFlagged,    // presses without releases, marked as repeats
    PairsFlagged,      // a release and a press each time, both marked
    PairsAtOnce,       // a release and a press at one instant, not marked (Xvfb, most often)
};

struct XKeys {
    TypedCalc& calc;
    quint64 now = NextTime();
    bool timeless = false;  // as a screen reader's bridge hands them on: without a time

    // Times run on from test to test, as the key watcher lives as long as the application.
    static quint64 NextTime() {
        static quint64 clock = 1'000'000;
        clock += 1'000'000;
        return clock;
    }
    void Send(bool press, Qt::Key key, const QString& text, bool flagged = false) {
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier,
                        100 + (key & 0xff), 0, 0, text, flagged);
        event.setTimestamp(timeless ? 0 : now);
        QApplication::sendEvent(calc.Window().windowHandle(), &event);
    }
    void Tap(Qt::Key key, const QString& text) {
        now += 120;
        Send(true, key, text);
        now += 60;
        Send(false, key, text);
    }
    void Type(const std::string& keys) {
        for (const char key : keys) {
            if (key == '\b') {
                Tap(Qt::Key_Backspace, "\b");
            } else {
                Tap(static_cast<Qt::Key>(QChar(key).toUpper().unicode()), QString(QChar(key)));
            }
        }
    }
    void Hold(Qt::Key key, const QString& text, Repeats repeats, int count) {
        now += 120;
        Send(true, key, text);
        now += 500;  // X's delay before it repeats
        for (int i = 0; i < count; ++i) {
            now += 33;
            switch (repeats) {
                case Repeats::PressesUnflagged:
                    Send(true, key, text);
                    break;
                case Repeats::PressesFlagged:
                    Send(true, key, text, true);
                    break;
                case Repeats::PairsFlagged:
                    Send(false, key, text, true);
                    Send(true, key, text, true);
                    break;
                case Repeats::PairsAtOnce:
                    Send(false, key, text);
                    Send(true, key, text);
                    break;
            }
        }
        now += 20;
        Send(false, key, text);
    }
};

const std::pair<Repeats, const char*> kRepeats[] = {
    {Repeats::PressesUnflagged, "presses"},
    {Repeats::PressesFlagged, "flagged presses"},
    {Repeats::PairsFlagged, "flagged pairs"},
    {Repeats::PairsAtOnce, "pairs at one instant"},
};

// A held key acts once, though its repeats reach another box than its first press did.
TEST(HeldKeys, ActOnceWhereverFocusGoes) {
    for (const auto& [repeats, how] : kRepeats) {
        TypedCalc calc;
        XKeys keys{calc};
        keys.Type("6");
        keys.Hold(Qt::Key_Minus, "-", repeats, 12);
        EXPECT_TRUE(calc.form.optSubtract.Value()) << how;
        EXPECT_FALSE(calc.form.optSubtract2.Value()) << how;
        EXPECT_EQ(calc.form.txtInput2.Text(), "0") << how << ": no - typed";
        EXPECT_EQ(calc.FocusedName(), "txtInput2") << how;
        keys.Type("7");
        EXPECT_EQ(calc.form.lblOutput.Caption(), "-1") << how;

        TypedCalc back;
        XKeys held{back};
        held.Type("12*34+56");
        held.Hold(Qt::Key_Backspace, "\b", repeats, 75);  // 2.5 s
        EXPECT_EQ(back.form.txtInput1.Text(), "12") << how;
        EXPECT_EQ(back.form.txtInput2.Text(), "34") << how;
        EXPECT_EQ(back.form.txtInput3.Text(), "0") << how;
        EXPECT_EQ(back.FocusedName(), "txtInput3") << how;

        // Its first press goes from a button to the box, its repeats to the next box.
        TypedCalc routed;
        XKeys plus{routed};
        plus.Type("6*7");
        routed.Key(Qt::Key_Tab);
        ASSERT_EQ(routed.FocusedName(), "cmdEnter");
        plus.Hold(Qt::Key_Plus, "+", repeats, 12);
        EXPECT_TRUE(routed.form.optAdd2.Value()) << how;
        EXPECT_EQ(routed.form.txtInput1.Text(), "6") << how << ": nothing uploaded";
        EXPECT_EQ(routed.form.txtInput3.Text(), "0") << how;
        EXPECT_EQ(routed.FocusedName(), "txtInput3") << how;
        EXPECT_EQ(MisdrawnControl(routed), "") << how;
    }
}

// A held Enter or Space presses a button once: "Sto" stores one row.
TEST(HeldKeys, PressAButtonOnce) {
    const struct {
        Qt::Key key;
        const char* text;
    } pressers[] = {{Qt::Key_Return, "\r"}, {Qt::Key_Space, " "}};
    for (const auto& presser : pressers) {
        for (const auto& [repeats, how] : kRepeats) {
            TypedCalc calc;
            XKeys keys{calc};
            keys.Type("4*2");
            calc.Key(Qt::Key_Tab);
            ASSERT_EQ(calc.FocusedName(), "cmdEnter");
            keys.Hold(presser.key, presser.text, repeats, 20);
            const std::string what = std::string(presser.text) + " as " + how;
            EXPECT_EQ(calc.form.lblMem[0][4]->Caption(), "8") << what;
            EXPECT_EQ(calc.form.lblMem[1][4]->Caption(), " ") << what << ": one row";
        }
    }
}

// A key pressed again, however soon, is a new press: only a press at the very instant of the
// release is X's repeat.
TEST(HeldKeys, AKeyPressedAgainActsAgain) {
    TypedCalc calc;
    XKeys keys{calc};
    keys.Type("6-");
    ASSERT_EQ(calc.FocusedName(), "txtInput2");
    keys.now += 1;
    keys.Send(true, Qt::Key_Minus, "-");
    keys.Send(false, Qt::Key_Minus, "-");
    EXPECT_EQ(calc.form.txtInput2.Text(), "-") << "the sign of Second Value";
    keys.Type("5");
    EXPECT_EQ(calc.form.lblOutput.Caption(), "11");
}

// With a screen reader running, Qt's bridge to it hands each key on as a copy without the time
// X gave it: presses at a person's pace are each a press, however alike their times read.
TEST(HeldKeys, KeysWithoutATimeEachAct) {
    TypedCalc calc;
    XKeys keys{calc};
    keys.timeless = true;
    keys.Type("4*2");
    calc.Key(Qt::Key_Tab);
    ASSERT_EQ(calc.FocusedName(), "cmdEnter");
    keys.Type("  ");
    EXPECT_EQ(calc.form.lblMem[1][4]->Caption(), "8") << "Space twice stores twice";
    keys.Hold(Qt::Key_Space, " ", Repeats::PressesUnflagged, 20);
    EXPECT_EQ(calc.form.lblMem[2][4]->Caption(), "8") << "a held Space stores once more";

    TypedCalc refused;
    XKeys again{refused};
    again.timeless = true;
    again.Type("5/0");
    const int beeps = refused.driver.app.Beeps();
    again.Type("***");  // on to Third Value, then refused twice
    EXPECT_EQ(refused.driver.app.Beeps(), beeps + 2) << "each refused key sounds the bell";
}

}  // namespace
