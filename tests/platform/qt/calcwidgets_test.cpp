// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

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

// The scenario driver stands in for the renderer: for the same client area, in each mode,
// what it finds in reach is what the renderer finds in reach; and it takes a window's frame
// and menu bar as the renderer counts them where the window system gives no frame.
TEST(CalcWidgets, TheScenarioDriversReachIsTheRenderers) {
    using testing_support::CalcDriver;
    QtCalc calc;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calc.Window()));
    EXPECT_EQ(CalcDriver::kOuterWidthLoss, platform::qt::kNominalFrame.width());
    EXPECT_EQ(CalcDriver::kOuterHeightLoss,
              platform::qt::kNominalFrame.height() + calc.Window().menuWidget()->height());
    CalcDriver alone;
    const QSize sizes[] = {{382, 170}, {384, 311}, {300, 200}, {500, 300},
                           {382, 260}, {382, 259}, {480, 140}, {481, 140}};
    for (const char* mode : {"mnuAdvanced", "mnuSimple"}) {
        calc.renderer.Dispatch([&] { calc.driver.Do(std::string("pick ") + mode); });
        alone.Do(std::string("pick ") + mode);
        for (const QSize& size : sizes) {
            calc.Window().resize(size);
            const QWidget* client = calc.Window().centralWidget();
            ASSERT_TRUE(QTest::qWaitFor(
                [&] { return calc.Window().size() == size && client->width() == size.width(); }));
            calc.renderer.Dispatch([] {});  // reach as the client area now lies
            const int width = (client->width() + CalcDriver::kOuterWidthLoss) * 15;
            const int height = (client->height() + CalcDriver::kOuterHeightLoss) * 15;
            alone.Do("size " + std::to_string(width) + " " + std::to_string(height));
            const auto& controls = calc.form.Controls();
            for (std::size_t i = 0; i < controls.size(); ++i) {
                EXPECT_EQ(alone.frmCalc.Controls()[i]->InReach(), controls[i]->InReach())
                    << controls[i]->Name() << " in " << mode << " with a client area of "
                    << client->width() << "x" << client->height();
            }
        }
    }
}

}  // namespace
