// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include "calcdriver.h"
#include "renderer.h"
#include "valuelabel.h"

// The calculator on real widgets, started as the program starts it.
struct QtCalc {
    QtCalc() {
        renderer.Dispatch([this] { driver.frmCalc.Show(); });
    }

    platform::qt::FormWindow& Window() const { return *renderer.WindowOf(driver.frmCalc); }
    template <class W = QWidget>
    W* Widget(const platform::Control& control) const {
        return qobject_cast<W*>(Window().WidgetOf(control));
    }
    QLineEdit* Edit(const platform::Control& box) const { return Widget<QLineEdit>(box); }
    QPushButton* Button(const platform::Control& button) const {
        return Widget<QPushButton>(button);
    }
    QLabel* Label(const platform::Control& label) const { return Widget<QLabel>(label); }
    // A value label: what it shows may be shortened; Value() is the whole of it.
    platform::qt::ValueLabel* ValueBox(const platform::Control& label) const {
        return dynamic_cast<platform::qt::ValueLabel*>(Window().WidgetOf(label));
    }
    QString Value(const platform::Control& label) const { return ValueBox(label)->Value(); }
    QAction* Action(const platform::MenuItem& item) const { return Window().ActionOf(item); }
    // Makes the window the active one, as the window manager does when it is shown; false
    // where it did not become active.
    bool Activate() const {
        Window().activateWindow();
        return QTest::qWaitForWindowActive(&Window());
    }
    // Types each character as the window system delivers it: to the window, which hands it
    // to whatever has focus as it comes ("\b" Backspace, "\r" Enter, "\x1b" Escape).
    void Type(const std::string& keys) const {
        for (const char key : keys) QTest::keyClick(Window().windowHandle(), key);
    }
    // Lets the window go below the smallest size a person can give it, for the rules that
    // hold there all the same.
    void LiftFloor() {
        renderer.Dispatch([this] { form.minimumWidth = form.minimumHeight = 0; });
    }

    testing_support::CalcDriver driver{false};
    calc::FrmCalc& form = driver.frmCalc;
    platform::qt::Renderer renderer{driver.app};
};
