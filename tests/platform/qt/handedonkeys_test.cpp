// SPDX-License-Identifier: GPL-3.0-or-later
// Keys as a screen reader's bridge hands them on: copies without a time, sent to the focused
// widget. Each of the window's keys does what it does, and a key held acts once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenuBar>

#include "qtcalc.h"

namespace {

// Activates the window on construction so that QApplication::focusWidget() is not null when Send
// hands a key straight to it, bypassing the window.
struct BridgedCalc : QtCalc {
    BridgedCalc() { EXPECT_TRUE(Activate()); }
    void Send(bool press, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text = {},
              bool flaggedRepeat = false) {
        // The native scan code is 100 plus the key's low byte, so each key gets a distinct nonzero
        // code; Key_P (0x50) gives 180. The native virtual key and native modifiers stay 0.
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, modifiers,
                        100 + (key & 0xff), 0, 0, text, flaggedRepeat);
        // Every event carries timestamp 0, so the code under test cannot use timing to tell a held
        // key's repeats from fresh presses.
        event.setTimestamp(0);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
    // Ctrl is the default because most commands tested here are Ctrl chords; the F keys pass
    // NoModifier.
    void Click(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        Send(true, key, modifiers);
        Send(false, key, modifiers);
    }
};

constexpr Qt::KeyboardModifiers kBridgedCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

TEST(CommandKeysHandedOn, EachKeyOfTheWindowActs) {
    // The same commands run twice: once with focus left in the value box after typing, and once
    // with focus moved to Reset.
    for (const bool onAButton : {false, true}) {
        BridgedCalc calc;
        calc::FrmCalc& f = calc.form;
        const std::string where = onAButton ? "on a button" : "in a value box";
        calc.Type("6*7");
        if (onAButton) calc.Button(f.cmdReset)->setFocus();
        // Ctrl+P puts the answer 6*7 = 42 into memory. Ctrl+Z takes it back to 0, and Ctrl+Shift+Z
        // or Ctrl+Y brings it back.
        calc.Click(Qt::Key_P);
        EXPECT_EQ(f.lblMemShow.Caption(), "42") << where << ": Ctrl+P";
        calc.Click(Qt::Key_Z);
        EXPECT_EQ(f.lblMemShow.Caption(), "0") << where << ": Ctrl+Z";
        calc.Click(Qt::Key_Z, kBridgedCtrlShift);
        EXPECT_EQ(f.lblMemShow.Caption(), "42") << where << ": Ctrl+Shift+Z";
        calc.Click(Qt::Key_Z);
        calc.Click(Qt::Key_Y);
        EXPECT_EQ(f.lblMemShow.Caption(), "42") << where << ": Ctrl+Y";
        calc.Click(Qt::Key_L);
        EXPECT_EQ(f.lblMemShow.Caption(), "0") << where << ": Ctrl+L";
        if (!onAButton) {
            // The clipboard is cleared first, so a 42 left over from an earlier copy cannot pass.
            // The C key must also not be typed into Second Value, which keeps "7".
            QApplication::clipboard()->clear();
            calc.Click(Qt::Key_C, kBridgedCtrlShift);
            EXPECT_EQ(QApplication::clipboard()->text(), "42") << where << ": Ctrl+Shift+C";
            EXPECT_EQ(f.txtInput2.Text(), "7") << where << ": no C typed";
        }
        calc.Click(Qt::Key_F10, Qt::NoModifier);
        EXPECT_NE(calc.Window().menuBar()->activeAction(), nullptr) << where << ": F10";
        // F10 leaves a menu bar action active. Clearing it and waiting for the window to become
        // active again returns key focus, so F1 reaches a widget.
        calc.Window().menuBar()->setActiveAction(nullptr);
        calc.Window().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
        if (onAButton) calc.Button(f.cmdReset)->setFocus();
        calc.Click(Qt::Key_F1, Qt::NoModifier);
        EXPECT_TRUE(calc.driver.help.Loaded()) << where << ": F1";
    }
}

// Held, a key acts once, and its repeats after Ctrl is let go type nothing.
TEST(CommandKeysHandedOn, AHeldKeyActsOnceAndTypesNothing) {
    BridgedCalc calc;
    calc::FrmCalc& f = calc.form;
    calc.Type("6*7");
    // One unflagged press, then four flagged repeats with Ctrl still held.
    calc.Send(true, Qt::Key_P, Qt::ControlModifier, "\x10");
    for (int i = 0; i < 4; ++i) calc.Send(true, Qt::Key_P, Qt::ControlModifier, "\x10", true);
    // Ctrl is released while P stays down. The repeats that follow carry plain "p" text and
    // NoModifier.
    calc.Send(false, Qt::Key_Control, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i) calc.Send(true, Qt::Key_P, Qt::NoModifier, "p", true);
    calc.Send(false, Qt::Key_P, Qt::NoModifier, "p");
    // Memory holds 42, which shows the held Ctrl+P acted only once.
    EXPECT_EQ(f.lblMemShow.Caption(), "42");
    EXPECT_EQ(f.txtInput2.Text(), "7") << "no p typed";
    // A fresh Ctrl+P after the release acts again: 42 + 42 = 84.
    calc.Click(Qt::Key_P);
    EXPECT_EQ(f.lblMemShow.Caption(), "84") << "pressed again, it acts again";
}

}  // namespace
