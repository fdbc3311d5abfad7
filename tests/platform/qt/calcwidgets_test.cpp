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
    calc.LiftFloor();  // the driver takes any size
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
