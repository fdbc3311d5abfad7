// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commandbutton.h"
#include "textbox.h"

namespace platform {
namespace {

// Records what the runtime asks of its windowing system.
class RecordingHost : public FormHost {
  public:
    void ShowWindow(Form& form) override { calls.push_back("show " + form.Name()); }
    void CloseWindow(Form& form) override { calls.push_back("close " + form.Name()); }
    void Quit() override { calls.push_back("quit"); }
    void Beep() override { calls.push_back("beep"); }
    std::vector<std::string> calls;
};

class Forms : public ::testing::Test {
  protected:
    Forms() {
        app.SetHost(&host);
        main.Load = [&] {
            log.push_back("load");
            main.SetHeight(4665);
            main.SetWidth(5760);
        };
        main.Resize = [&] {
            log.push_back("resize " + std::to_string(main.Width()) + "x" +
                          std::to_string(main.Height()));
        };
    }
    Application app;
    RecordingHost host;
    Form main{app, "frmMain", "Main", {2160, 2070, 7335, 5250}, BorderStyle::Sizable};
    Form tool{app, "frmTool", "Tool", {0, 0, 4755, 5490}, BorderStyle::FixedToolWindow};
    std::vector<std::string> log;
};

TEST_F(Forms, LoadOnceBeforeFirstShowThenResizeAtShow) {
    main.Show();
    main.Show();
    EXPECT_EQ(log, (std::vector<std::string>{"load", "resize 7335x4665", "resize 5760x4665",
                                             "resize 5760x4665"}));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show frmMain", "show frmMain"}));
}

TEST_F(Forms, ResizeOnEverySizeChangeByHandlerOrUser) {
    main.Show();
    log.clear();
    const struct {
        const char* action;
        int width;
        int height;
        bool byUser;
        std::vector<std::string> expected;
    } steps[] = {
        {"handler widens", 7460, 4665, false, {"resize 7460x4665"}},
        {"same size again", 7460, 4665, false, {}},
        {"user narrows", 4000, 3000, true, {"resize 4000x3000"}},
        {"handler sets height", 4000, 2395, false, {"resize 4000x2395"}},
    };
    for (const auto& step : steps) {
        log.clear();
        if (step.byUser) {
            main.UserResize(step.width, step.height);
        } else {
            main.SetWidth(step.width);
            main.SetHeight(step.height);
        }
        EXPECT_EQ(log, step.expected) << step.action;
        EXPECT_EQ(main.Width(), step.width);
        EXPECT_EQ(main.Height(), step.height);
    }
}

TEST_F(Forms, SizeSetWhileMaximizedIsTheRestoredSize) {
    main.Show();
    main.UserSetWindowState(WindowState::Maximized);
    main.UserResize(28800, 16000);
    log.clear();
    main.SetHeight(2395);
    EXPECT_EQ(main.Height(), 16000);
    EXPECT_TRUE(log.empty());
    main.UserSetWindowState(WindowState::Normal);
    EXPECT_EQ(main.Width(), 5760);
    EXPECT_EQ(main.Height(), 2395);
    EXPECT_EQ(log, (std::vector<std::string>{"resize 5760x2395"}));
}

TEST_F(Forms, SizeSetWhileMinimizedIsTheRestoredSize) {
    main.Show();
    main.UserSetWindowState(WindowState::Minimized);
    log.clear();
    main.SetHeight(2395);
    EXPECT_EQ(main.Height(), 4665);
    EXPECT_TRUE(log.empty());
    main.UserSetWindowState(WindowState::Normal);
    EXPECT_EQ(main.Height(), 2395);
    EXPECT_EQ(log, (std::vector<std::string>{"resize 5760x2395"}));
}

TEST_F(Forms, ProcessEndsWhenTheLastWindowIsUnloaded) {
    main.Show();
    tool.Show();
    main.Unload();
    EXPECT_FALSE(app.Ended()) << "the tool window is still open";
    EXPECT_FALSE(main.Loaded());
    tool.Show();  // an open window only comes forward
    tool.Unload();
    EXPECT_TRUE(app.Ended());
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show frmMain", "show frmTool", "close frmMain",
                                                    "show frmTool", "close frmTool", "quit"}));
}

TEST_F(Forms, UnloadedWindowLoadsAgainWhenShown) {
    tool.Load = [&] { log.push_back("tool load"); };
    main.Show();
    tool.Show();
    tool.Unload();
    tool.Unload();
    tool.Show();
    EXPECT_EQ(std::count(log.begin(), log.end(), "tool load"), 2);
    EXPECT_FALSE(app.Ended());
}

// Focus leaving reach goes to the nearest fallback before it in the tab order that stays in
// reach; where none before it does, to the first fallback that does, even after it; where
// none does, nowhere.
TEST(FocusFallback, NearestValueBeforeIt) {
    Application app;
    Form form{app, "frmTest", "Test", {0, 0, 3000, 3000}, BorderStyle::Sizable};
    Control& one = form.Add<TextBox>("txtOne", Place{}, "0");
    Control& go = form.Add<CommandButton>("cmdGo", Place{}, "Go");
    Control& two = form.Add<TextBox>("txtTwo", Place{}, "0");
    Control& exit = form.Add<CommandButton>("cmdExit", Place{}, "Exit");
    form.tabOrder = {&one, &go, &two, &exit};
    const struct {
        Control* leaving;
        std::vector<Control*> inReach;
        Control* expected;
    } cases[] = {
        {&exit, {&one, &go, &two, &exit}, &two}, {&exit, {&one, &go, &exit}, &one},
        {&go, {&one, &go, &two, &exit}, &one},   {&one, {&go, &two, &exit}, &two},
        {&two, {&one, &go, &exit}, &one},        {&exit, {&go}, nullptr},
    };
    EXPECT_EQ(form.FocusFallback(exit, [](const Control&) { return true; }), nullptr)
        << "a form without fallbacks";
    form.focusFallbacks = {&one, &two};
    for (const auto& c : cases) {
        const Control* to = form.FocusFallback(*c.leaving, [&](const Control& control) {
            return std::find(c.inReach.begin(), c.inReach.end(), &control) != c.inReach.end();
        });
        EXPECT_EQ(to, c.expected) << "from " << c.leaving->Name();
    }
}

}  // namespace
}  // namespace platform
