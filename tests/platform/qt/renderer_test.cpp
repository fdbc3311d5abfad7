// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWindow>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "qtcalc.h"
#include "twips.h"

namespace {

TEST(Renderer, WindowHasTheStartSizeInPixels) {
    QtCalc calc;
    EXPECT_EQ(calc.Window().OuterSize(), QSize(384, 311));  // 5760 x 4665 twips
    EXPECT_EQ(calc.Window().windowTitle(), "Quarnel");
    QApplication::processEvents();  // the icon comes once the window is up
    EXPECT_FALSE(calc.Window().windowIcon().isNull());
    EXPECT_EQ(calc.Edit(calc.form.txtInput1)->geometry(), QRect(48, 56, 73, 51));
    EXPECT_TRUE(calc.Button(calc.form.cmdMemPlus1)->isHidden());
    EXPECT_TRUE(calc.Action(calc.form.mnuAdvanced)->isChecked());
    EXPECT_FALSE(calc.Action(calc.form.mnuSimple)->isChecked());
}

TEST(Renderer, TypingRaisesChangeAndAHandlersRewriteShows) {
    QtCalc calc;
    QLineEdit* second = calc.Edit(calc.form.txtInput2);
    second->setFocus();
    second->selectAll();
    QTest::keyClicks(second, "12");
    EXPECT_EQ(calc.form.txtInput2.Text(), "12");
    QTest::keyClick(second, Qt::Key_Backspace);
    QTest::keyClick(second, Qt::Key_Backspace);
    EXPECT_EQ(second->text(), "0") << "the zero rule rewrote the emptied box";
    EXPECT_EQ(second->cursorPosition(), 1);
    QTest::keyClicks(second, "-");
    EXPECT_EQ(second->text(), "0");
}

TEST(Renderer, ClicksReachTheirHandlers) {
    QtCalc calc;
    QPushButton* plus = calc.Button(calc.form.optAdd);
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_TRUE(calc.form.optAdd.Value());
    EXPECT_TRUE(plus->isChecked());
    QTest::mouseClick(plus, Qt::LeftButton);
    EXPECT_TRUE(plus->isChecked()) << "a click on a button that is down keeps it down";
    QTest::mouseClick(calc.Button(calc.form.optSubtract), Qt::LeftButton);
    EXPECT_FALSE(plus->isChecked());

    calc.form.txtInput1.SetText("4");
    calc.renderer.Dispatch([] {});
    QTest::mouseClick(calc.Button(calc.form.cmdEnter), Qt::LeftButton);
    EXPECT_EQ(calc.Label(*calc.form.lblMem[0][0])->text(), "4");
    EXPECT_FALSE(calc.Button(calc.form.cmdEqnClr)->isHidden());
}

TEST(Renderer, MenuChecksAreSetOnlyByHandlers) {
    QtCalc calc;
    QAction* advanced = calc.Action(calc.form.mnuAdvanced);
    advanced->trigger();  // Qt alone would uncheck it
    EXPECT_TRUE(advanced->isChecked());
    calc.Action(calc.form.mnuSimple)->trigger();
    EXPECT_TRUE(calc.Action(calc.form.mnuSimple)->isChecked());
    EXPECT_FALSE(advanced->isChecked());
    EXPECT_EQ(calc.Window().OuterSize().height(), 160);  // 2395 twips
    EXPECT_EQ(calc.form.Height(), 2395);
}

TEST(Renderer, UserResizeReachesResizeInTwips) {
    QtCalc calc;
    const QSize frame = calc.Window().OuterSize() - calc.Window().size();
    calc.Window().resize(QSize(600, 311) - frame);  // as the window manager does for the user
    EXPECT_EQ(calc.form.Width(), 9000);
    EXPECT_EQ(calc.form.lblOutput.Width(), 9000 - calc::FrmCalc::kAnswerGap);
    EXPECT_EQ(calc.Label(calc.form.lblOutput)->width(), 289);
}

TEST(Renderer, HandlerSetSizeStaysExactInTwips) {
    QtCalc calc;
    calc.form.txtInput1.SetText("1000000");
    calc.renderer.Dispatch([&] { calc.form.optAdd.UserClick(); });
    EXPECT_EQ(calc.Window().OuterSize().width(), 497);
    EXPECT_EQ(calc.form.Width(), 7460) << "not the 7455 that 497 pixels make";
    EXPECT_EQ(calc.form.lblOutput.Width(), 2795);
}

TEST(Renderer, ClosingTheLastWindowEndsTheProgram) {
    QtCalc calc;
    calc.Action(calc.form.mnuHow)->trigger();
    platform::qt::FormWindow* help = calc.renderer.WindowOf(calc.driver.help);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->windowFlags() & Qt::Tool);
    calc.Action(calc.form.mnuHow)->trigger();
    EXPECT_EQ(calc.renderer.WindowOf(calc.driver.help), help) << "no second copy";

    QTest::mouseClick(calc.Button(calc.form.cmdExit), Qt::LeftButton);
    EXPECT_FALSE(calc.form.Loaded());
    EXPECT_FALSE(calc.driver.app.Ended());
    help->close();  // by the title bar
    EXPECT_FALSE(calc.driver.help.Loaded());
    EXPECT_TRUE(calc.driver.app.Ended());
}

// The window manager keeps Help and About above the calculator and out of the task bar.
TEST(Renderer, InformationWindowsAreTransientForTheCalculator) {
    QtCalc calc;
    calc.Action(calc.form.mnuHow)->trigger();
    calc.Action(calc.form.mnuAbout)->trigger();
    QWindow* main = calc.Window().windowHandle();
    ASSERT_NE(main, nullptr);
    for (const platform::Form* form : {static_cast<const platform::Form*>(&calc.driver.help),
                                       static_cast<const platform::Form*>(&calc.driver.about)}) {
        platform::qt::FormWindow* window = calc.renderer.WindowOf(*form);
        ASSERT_NE(window, nullptr) << form->Name();
        EXPECT_EQ(window->windowHandle()->transientParent(), main) << form->Name();
        EXPECT_EQ(window->parentWidget(), nullptr) << "the calculator may be deleted first";
    }
    // The calculator goes first; the information windows stay usable.
    QTest::mouseClick(calc.Button(calc.form.cmdExit), Qt::LeftButton);
    EXPECT_TRUE(calc.renderer.WindowOf(calc.driver.about)->isVisible());
}

TEST(Renderer, PicturesAreDrawnForTheScreensScale) {
    QtCalc calc;
    calc.Action(calc.form.mnuAbout)->trigger();
    const qreal ratio = calc.Window().devicePixelRatioF();
    for (const auto& [window, logo, size] :
         {std::tuple{&calc.Window(), &calc.form.imgLogo, QSize(127, 35)},
          std::tuple{calc.renderer.WindowOf(calc.driver.about), &calc.driver.about.imgLogo,
                     QSize(341, 93)}}) {
        const QPixmap picture = qobject_cast<QLabel*>(window->WidgetOf(*logo))->pixmap();
        EXPECT_EQ(picture.deviceIndependentSize().toSize(), size) << logo->Name();
        EXPECT_GE(picture.width(), qRound(size.width() * ratio)) << "not a 1x picture scaled up";
    }
    QApplication::processEvents();  // the icon comes once the window is up
    EXPECT_FALSE(calc.Window().windowIcon().pixmap(QSize(64, 64)).isNull());
    EXPECT_EQ(calc.Window().windowIcon().availableSizes().size(), 5) << "16 to 64 pixels";
}

// A screen reader user who walks the window with Tab hears a name at every stop, and no two
// stops alike: the three MR buttons, the two "Sto", the two groups' operators and the two
// answers' M+ and M- are told apart, and the memory display is heard as the value it shows.
TEST(Renderer, EveryTabStopIsToldApartByAScreenReader) {
    // Every control shown at once but the MR buttons, of which a click offers one at a time.
    const std::vector<std::string> everything = {
        "txtInput1=6", "click optMultiply", "txtInput2=7",    "click optAdd2",
        "txtInput3=1", "click cmdMemPlus1", "click cmdEnter", "size 7460 4665"};
    std::map<QString, std::string> heardAs;  // what a stop is heard as, and whose it is
    for (const char* clicked : {"txtInput1", "txtInput2", "txtInput3"}) {
        QtCalc calc;
        for (const std::string& action : everything) {
            calc.renderer.Dispatch([&] { calc.driver.Do(action); });
        }
        calc.renderer.Dispatch([&] { calc.driver.Do(std::string("click ") + clicked); });
        for (const platform::Control* control : calc.form.tabOrder) {
            QWidget* widget = calc.Window().WidgetOf(*control);
            if (!widget->isVisibleTo(&calc.Window()) || !(widget->focusPolicy() & Qt::TabFocus))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            const QString name = accessible->text(QAccessible::Name);
            const QString heard = name + " / " + accessible->text(QAccessible::Description);
            EXPECT_FALSE(name.isEmpty()) << control->Name();
            const auto [known, added] = heardAs.emplace(heard, control->Name());
            EXPECT_TRUE(added || known->second == control->Name())
                << control->Name() << " is heard as " << known->second
                << " is: " << heard.toStdString();
        }
        QAccessibleInterface* memory =
            QAccessible::queryAccessibleInterface(calc.Window().WidgetOf(calc.form.lblMemShow));
        EXPECT_EQ(memory->text(QAccessible::Name), "Memory: 42") << "named, not only its value";
        EXPECT_EQ(memory->text(QAccessible::Description), "Memory");
    }
    std::string stops;
    for (const auto& [heard, name] : heardAs) stops += name + " ";
    EXPECT_EQ(heardAs.size(), 21u) << "each group one stop: " << stops;
}

// Where the window lays a button over a value (MR over its box, M+ and M- over their answer),
// the button is what a person sees and clicks at that point; while the button is hidden, the
// point belongs to the value under it.
TEST(Renderer, WhatIsClickedWhereControlsOverlap) {
    const std::vector<std::string> sixTimesSeven = {"txtInput1=6", "click optMultiply",
                                                    "txtInput2=7"};
    auto after = [&](std::vector<std::string> more) {
        more.insert(more.begin(), sixTimesSeven.begin(), sixTimesSeven.end());
        return more;
    };
    struct Case {
        const char* what;
        std::vector<std::string> actions;
        const char* over;   // the point is the middle of where this control lies
        const char* found;  // what is at the point
        std::pair<const char*, const char*> clicked;  // a read after a click there
    };
    const Case cases[] = {
        {"MR over First Value",
         after({"click cmdMemPlus1", "click txtInput1"}),
         "cmdMemRcl1",
         "cmdMemRcl1",
         {"txtInput1", "42"}},
        {"MR over Second Value",
         after({"click cmdMemPlus1", "click txtInput2"}),
         "cmdMemRcl2",
         "cmdMemRcl2",
         {"txtInput2", "42"}},
        {"MR over Third Value",
         after({"click cmdMemPlus1", "click txtInput3"}),
         "cmdMemRcl3",
         "cmdMemRcl3",
         {"txtInput3", "42"}},
        {"M+ over the answer", sixTimesSeven, "cmdMemPlus1", "cmdMemPlus1", {"dblMemory", "42"}},
        {"M- over the answer", sixTimesSeven, "cmdMemMinus1", "cmdMemMinus1", {"dblMemory", "-42"}},
        {"M+ over the second answer",
         after({"click optAdd2", "txtInput3=1"}),
         "cmdMemPlus2",
         "cmdMemPlus2",
         {"dblMemory", "43"}},
        {"M- over the second answer",
         after({"click optAdd2", "txtInput3=1"}),
         "cmdMemMinus2",
         "cmdMemMinus2",
         {"dblMemory", "-43"}},
        {"no M+ over an answer of 0", {}, "cmdMemPlus1", "lblOutput", {"dblMemory", "0"}},
        {"no MR without a memory",
         after({"click txtInput1"}),
         "cmdMemRcl1",
         "txtInput1",
         {"txtInput1", "6"}},
    };
    for (const Case& c : cases) {
        QtCalc calc;
        for (const std::string& action : c.actions) {
            calc.renderer.Dispatch([&] { calc.driver.Do(action); });
        }
        QWidget* client = calc.Window().centralWidget();
        const platform::Control* over = nullptr;
        for (const auto& control : calc.form.Controls()) {
            if (control->Name() == c.over) over = control.get();
        }
        ASSERT_NE(over, nullptr) << c.over;
        const QPoint point = platform::qt::ToPixels(over->Bounds()).center();
        QWidget* hit = client->childAt(point);
        ASSERT_NE(hit, nullptr) << c.what;
        const platform::Control* found = calc.Window().ControlOf(hit);
        EXPECT_EQ(found != nullptr ? found->Name() : "(no control)", c.found) << c.what;
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(client, point));
        EXPECT_EQ(calc.driver.Read(c.clicked.first), c.clicked.second) << c.what;
    }
}

TEST(Renderer, ButtonsLieAboveLabelsAndBoxes) {
    QtCalc calc;
    QWidget* client = calc.Window().centralWidget();
    const QObjectList& order = client->children();  // bottom to top
    auto layer = [&](const platform::Control& control) {
        return order.indexOf(calc.Window().WidgetOf(control));
    };
    EXPECT_GT(layer(calc.form.cmdMemRcl1), layer(calc.form.txtInput1));
    EXPECT_GT(layer(calc.form.cmdMemPlus1), layer(calc.form.lblOutput));
}

TEST(Renderer, CaptionsFitTheirControls) {
    QtCalc calc;
    for (const platform::Control* control :
         {static_cast<const platform::Control*>(&calc.form.cmdUpload),
          static_cast<const platform::Control*>(&calc.form.cmdResize),
          static_cast<const platform::Control*>(&calc.form.cmdEqnClr)}) {
        QPushButton* button = calc.Button(*control);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width())
            << control->Name();
    }
}

TEST(Renderer, SizeSetWhileMaximizedIsAppliedOnRestore) {
    QtCalc calc;
    const QPoint place = calc.Window().pos();
    calc.Window().showMaximized();
    QTest::qWait(20);
    EXPECT_EQ(calc.form.GetWindowState(), platform::WindowState::Maximized);
    calc.Action(calc.form.mnuSimple)->trigger();
    EXPECT_EQ(calc.form.NormalHeight(), 2395);
    calc.Window().showNormal();
    QTest::qWait(20);
    EXPECT_EQ(calc.form.GetWindowState(), platform::WindowState::Normal);
    EXPECT_EQ(calc.form.Height(), 2395);
    ASSERT_TRUE(QTest::qWaitFor([&] { return calc.Window().OuterSize() == QSize(384, 160); }))
        << calc.Window().OuterSize().width() << "x" << calc.Window().OuterSize().height();
    EXPECT_EQ(calc.Window().pos(), place) << "restored where it was";
}

}  // namespace

namespace {

// A window restored smaller than it was maximized takes its size outside any handler. The
// box with focus leaves reach there, and the handler that runs as focus moves on lays a button
// in sight; its sync runs while the window is still working out what is in reach. The button
// ends up shown and in reach all the same, and focus in the box left in sight.
TEST(Renderer, ReachSettlesAfterAFocusMovedByARestore) {
    platform::Application app;
    platform::Form form{app, "frmTest", "Test", {0, 0, 6000, 4000}, platform::BorderStyle::Sizable};
    auto& top = form.Add<platform::TextBox>("txtTop", platform::Place{0, 0, 1500, 375}, "0");
    auto& low = form.Add<platform::TextBox>("txtLow", platform::Place{0, 3000, 1500, 375}, "0");
    auto& slide =
        form.Add<platform::CommandButton>("cmdSlide", platform::Place{20000, 0, 1500, 375}, "Go");
    form.tabOrder = {&top, &low, &slide};
    form.focusFallbacks = {&top, &low};
    low.LostFocus = [&] { slide.SetLeft(2000); };
    platform::qt::Renderer renderer(app);
    renderer.Dispatch([&] { form.Show(); });
    platform::qt::FormWindow& window = *renderer.WindowOf(form);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.WidgetOf(low)->setFocus();
    ASSERT_TRUE(low.HasFocus());
    EXPECT_FALSE(slide.InReach()) << "beyond the right edge";

    window.showMaximized();
    QTest::qWait(20);
    renderer.Dispatch([&] { form.SetHeight(1500); });  // for the restored window
    window.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.OuterSize().height() == 100; }))
        << window.OuterSize().height();
    EXPECT_FALSE(low.InReach());
    EXPECT_TRUE(top.HasFocus());
    EXPECT_EQ(slide.Left(), 2000);
    EXPECT_TRUE(slide.InReach()) << "the button moved into sight";
    EXPECT_FALSE(window.WidgetOf(slide)->isHidden());
    EXPECT_TRUE(window.WidgetOf(slide)->focusPolicy() & Qt::TabFocus);
}

// What follows from where controls lie follows them when they move: a caption's room up to
// a button drawn over it, and the place of the group of option buttons on the window.
TEST(Renderer, LayoutFollowsControlsThatMove) {
    platform::Application app;
    platform::Form form{app, "frmTest", "Test", {0, 0, 6000, 4000}, platform::BorderStyle::Sizable};
    auto& caption = form.Add<platform::Label>("lblCaption", platform::Place{0, 0, 1500, 900},
                                              "A caption of several words to wrap");
    auto& button =
        form.Add<platform::CommandButton>("cmdOver", platform::Place{0, 300, 1500, 300}, "Go");
    auto& left =
        form.Add<platform::OptionButton>("optLeft", platform::Place{0, 2000, 375, 375}, "a");
    auto& right =
        form.Add<platform::OptionButton>("optRight", platform::Place{360, 2000, 375, 375}, "b");
    platform::qt::Renderer renderer(app);
    renderer.Dispatch([&] { form.Show(); });
    platform::qt::FormWindow& window = *renderer.WindowOf(form);
    QWidget* drawn = window.WidgetOf(caption);
    const int covered = drawn->font().pixelSize();

    renderer.Dispatch([&] { button.SetTop(3000); });
    EXPECT_GT(drawn->font().pixelSize(), covered) << "the room grew as the button moved away";

    renderer.Dispatch([&] { right.SetLeft(1000); });
    QWidget* group = window.WidgetOf(right)->parentWidget();
    EXPECT_TRUE(
        group->geometry().contains(window.WidgetOf(right)->geometry().translated(group->pos())));
    EXPECT_EQ(window.WidgetOf(right)->mapTo(window.centralWidget(), QPoint(0, 0)),
              platform::qt::ToPixels(right.Bounds()).topLeft());
    EXPECT_EQ(window.WidgetOf(left)->mapTo(window.centralWidget(), QPoint(0, 0)),
              platform::qt::ToPixels(left.Bounds()).topLeft());
}

}  // namespace
