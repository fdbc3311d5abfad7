// SPDX-License-Identifier: GPL-3.0-or-later
// Only the box being typed in shows a selection: another box's lone "0" is not drawn selected,
// or two boxes would look as if typed in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "qtcalc.h"

namespace {

TEST(LoneZero, OnlyTheBoxTypedInShowsItSelected) {
    QtCalc calc;
    ASSERT_TRUE(calc.Activate());
    calc.Type("1+2+");
    QTest::keyClick(calc.Window().windowHandle(), Qt::Key_Escape);
    auto* first = calc.Widget<QLineEdit>(calc.form.txtInput1);
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(first->selectedText(), "0");  // the next digit replaces it
    for (const platform::TextBox* box : {&calc.form.txtInput2, &calc.form.txtInput3}) {
        auto* edit = calc.Widget<QLineEdit>(*box);
        EXPECT_EQ(edit->text(), "0") << box->Name();
        EXPECT_FALSE(edit->hasSelectedText()) << box->Name();
    }
    QTest::keyClick(first, Qt::Key_Tab);  // a box focus comes to shows its lone 0 selected
    EXPECT_EQ(QApplication::focusWidget()->property("text").toString(), "0");
    EXPECT_FALSE(first->hasSelectedText());
}

}  // namespace
