// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QTest>

#include "qtcalc.h"

namespace {

// The step-by-step example of the calculator, typed and clicked on the real widgets.
TEST(CalcWidgets, SixTimesSevenByKeysAndClicks) {
    QtCalc calc;
    QLineEdit* first = calc.Edit(calc.form.txtInput1);
    QLineEdit* second = calc.Edit(calc.form.txtInput2);
    EXPECT_TRUE(first->hasFocus() || !calc.Window().isActiveWindow());

    first->selectAll();
    QTest::keyClicks(first, "6");
    QTest::mouseClick(calc.Button(calc.form.optMultiply), Qt::LeftButton);
    second->selectAll();
    QTest::keyClicks(second, "7");

    EXPECT_EQ(calc.Label(calc.form.lblOutput)->text(), "42");
    EXPECT_EQ(calc.Label(calc.form.lblOutputb)->text(), "42");
    EXPECT_FALSE(calc.Button(calc.form.cmdMemPlus1)->isHidden());
    EXPECT_FALSE(calc.Button(calc.form.cmdMemMinus1)->isHidden());

    QTest::mouseClick(calc.Button(calc.form.cmdMemPlus1), Qt::LeftButton);
    EXPECT_EQ(calc.Label(calc.form.lblMemShow)->text(), "42");
    EXPECT_FALSE(calc.Label(calc.form.lblMemShow)->isHidden());

    // Clicking into Third Value offers its MR button, which pastes the memory.
    QTest::mouseClick(calc.Edit(calc.form.txtInput3), Qt::LeftButton);
    QPushButton* recall = calc.Button(calc.form.cmdMemRcl3);
    EXPECT_FALSE(recall->isHidden());
    QTest::mouseClick(recall, Qt::LeftButton);
    EXPECT_EQ(calc.Edit(calc.form.txtInput3)->text(), "42");
    EXPECT_FALSE(calc.Button(calc.form.cmdUpload)->isHidden());

    QTest::mouseClick(calc.Button(calc.form.cmdReset), Qt::LeftButton);
    EXPECT_EQ(first->text(), "0");
    EXPECT_EQ(calc.Label(calc.form.lblOutput)->text(), "0");
    EXPECT_FALSE(calc.Button(calc.form.optMultiply)->isChecked());
    EXPECT_TRUE(calc.Label(calc.form.lblMemShow)->isHidden());
}

}  // namespace
