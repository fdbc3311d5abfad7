// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <string>

#include "qtcalc.h"
#include "windowframe.h"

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

// A button is drawn whole or not at all: a sliver of one at the client area's edge is no
// button. At the start-up width in Advanced mode "Contract window" lies across the right edge.
TEST(CalcWidgets, AButtonIsDrawnWholeOrNotAtAll) {
    QtCalc calc;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calc.Window()));
    QWidget* client = calc.Window().centralWidget();
    QPushButton* contract = calc.Button(calc.form.cmdResize);
    auto area = [&](const QWidget* widget) {
        return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size());
    };
    ASSERT_TRUE(area(contract).intersects(client->rect()));
    ASSERT_FALSE(client->rect().contains(area(contract)));
    EXPECT_TRUE(contract->isHidden());
    // Each button, whatever the size: either hidden, or shown with all of it in the client.
    for (const QSize size : {QSize(384, 311), QSize(430, 200), QSize(500, 290), QSize(382, 140)}) {
        calc.Window().resize(size);
        QApplication::processEvents();
        for (const auto& control : calc.form.Controls()) {
            const platform::Kind kind = control->GetKind();
            if (kind != platform::Kind::CommandButton && kind != platform::Kind::OptionButton)
                continue;
            const QWidget* button = calc.Window().WidgetOf(*control);
            if (!button->isVisible()) continue;
            EXPECT_TRUE(client->rect().contains(area(button)))
                << control->Name() << " with a client area of " << client->width() << "x"
                << client->height();
        }
    }
    calc.Window().resize(500, 311);
    QApplication::processEvents();
    EXPECT_TRUE(contract->isVisible()) << "whole again once the window is wide enough";
}

// The scenario driver's window loses to its frame and menu bar what the real window loses
// where the window system gives no frame: the same outer size leaves the same client area, so
// the form finds the same controls in reach.
TEST(CalcWidgets, TheScenarioDriversWindowLosesWhatTheRealOneLoses) {
    using testing_support::CalcDriver;
    QtCalc calc;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calc.Window()));
    EXPECT_EQ(CalcDriver::kOuterWidthLoss, platform::qt::kNominalFrame.width());
    EXPECT_EQ(CalcDriver::kOuterHeightLoss,
              platform::qt::kNominalFrame.height() + calc.Window().menuWidget()->height());
}

}  // namespace
