// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commandbutton.h"
#include "frame.h"
#include "textbox.h"

namespace platform {
namespace {

// Records what the runtime asks of its windowing system.
class RecordingHost : public FormHost {
  public:
    // Each override appends one word and the form's name, so a test can compare the exact order of
    // requests the runtime makes of its windowing system.
    void ShowWindow(Form& form) override { calls.push_back("show " + form.Name()); }
    void CloseWindow(Form& form) override { calls.push_back("close " + form.Name()); }
    void Quit() override { calls.push_back("quit"); }
    void Beep() override { calls.push_back("beep"); }
    std::vector<std::string> calls;
};

class Forms : public ::testing::Test {
  protected:
    // The host is set before any Show so that every request is recorded; main's Load handler
    // changes the height and then the width, each of which raises Resize while the form is
    // loading.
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
    // main starts at 7335 by 5250 twips, and Load shrinks it to 5760 by 4665; tool is a fixed tool
    // window that no handler resizes.
    Form main{app, "frmMain", "Main", {2160, 2070, 7335, 5250}, BorderStyle::Sizable};
    Form tool{app, "frmTool", "Tool", {0, 0, 4755, 5490}, BorderStyle::FixedToolWindow};
    std::vector<std::string> log;
};

// Load runs only on the first Show; height set first logs 7335x4665, then width logs 5760x4665,
// and one more Resize at 5760x4665 follows over the two Shows, while the host sees both Shows.
TEST_F(Forms, LoadOnceBeforeFirstShowThenResizeAtShow) {
    main.Show();
    main.Show();
    EXPECT_EQ(log, (std::vector<std::string>{"load", "resize 7335x4665", "resize 5760x4665",
                                             "resize 5760x4665"}));
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show frmMain", "show frmMain"}));
}

// A size equal to the current one raises nothing; any real change raises Resize, whether a handler
// or the user makes it.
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
    // Width and height are assigned one after the other, so a step that changed both would log two
    // Resizes; each handler step here changes at most one of them.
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

// While maximized, SetHeight stores the restored height: Height still reads the maximized 16000
// and no Resize runs, and on return to Normal the form takes 5760 by 2395 with one Resize.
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

// The same holds when minimized: Height keeps reading 4665 until the window is restored, then
// becomes 2395.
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

// The process ends, and the host is told to quit, only when the last loaded window is unloaded;
// Unload sends close for that window.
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

// A second Unload of a closed window does nothing, and a Show after Unload loads the window again,
// giving two tool loads; main stays loaded, so the process does not end.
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
    // With an empty fallback list the answer is null, even when every control is in reach.
    EXPECT_EQ(form.FocusFallback(exit, [](const Control&) { return true; }), nullptr)
        << "a form without fallbacks";
    form.focusFallbacks = {&one, &two};
    // Tracing the first case: leaving exit with all in reach, the fallbacks are one and two, and
    // two is nearer before exit in the tab order. Leaving one, no fallback lies before it, so the
    // first one in reach, two, is taken.
    for (const auto& c : cases) {
        // The predicate stands for reach, so each case chooses which controls count as visible.
        const Control* to = form.FocusFallback(*c.leaving, [&](const Control& control) {
            return std::find(c.inReach.begin(), c.inReach.end(), &control) != c.inReach.end();
        });
        EXPECT_EQ(to, c.expected) << "from " << c.leaving->Name();
    }
}

// A control is in reach while all of it lies in the client area, each edge rounded to whole
// pixels as the window lays it out (15 twips a pixel); one partly in the area shows in part.
TEST(Reach, OnlyWhatIsWhollyInTheVisibleClientIsInReach) {
    Application app;
    Form form{app, "frmTest", "Test", {0, 0, 6000, 4000}, BorderStyle::Sizable};
    struct Case {
        const char* what;
        Place pixels;  // left, top, width, height
        Sight sight;
    };
    const Case cases[] = {
        {"First Value", {48, 16, 73, 51}, Sight::Whole},
        {"at the very edge", {0, 0, 384, 115}, Sight::Whole},
        {"cut by the bottom edge", {48, 100, 73, 51}, Sight::Partly},
        {"cut by the right edge", {376, 8, 105, 25}, Sight::Partly},
        {"below the window", {296, 160, 25, 25}, Sight::None},
        {"just below", {0, 115, 10, 10}, Sight::None},
        {"one pixel below the bottom edge", {0, 106, 10, 10}, Sight::Partly},
        {"ending on the bottom edge", {0, 105, 10, 10}, Sight::Whole},
        {"one pixel beyond the right edge", {375, 0, 10, 10}, Sight::Partly},
        {"ending on the right edge", {374, 0, 10, 10}, Sight::Whole},
        {"one pixel left of the client", {-1, 0, 10, 10}, Sight::Partly},
        {"one pixel above the client", {0, -1, 10, 10}, Sight::Partly},
        {"just beyond the right edge", {384, 0, 10, 10}, Sight::None},
        {"beyond the right edge", {400, 8, 25, 25}, Sight::None},
    };
    std::vector<Control*> controls;
    for (const Case& c : cases) {
        const Place p = c.pixels;
        // Case places are given in pixels and multiplied by 15 into twips, so each edge lands
        // exactly on a whole pixel.
        controls.push_back(&form.Add<CommandButton>(
            c.what, Place{p.left * 15, p.top * 15, p.width * 15, p.height * 15}, "Go"));
    }
    // Rounded to whole pixels: 7 twips are none, 8 are one.
    Frame& frame = form.Add<Frame>("fraLow", Place{0, 1500, 1500, 1500});
    // Inside the frame, top 0 means 1500 twips, which is 100 pixels, and 225 twips add 15 pixels,
    // so the bottom meets the 115 pixel client edge.
    Control& inFrame = form.Add<CommandButton>("cmdInFrame", Place{0, 0, 1500, 225}, "Go", &frame);
    // 1732 twips are 115.47 pixels and round to 115, which is wholly inside; 1733 are 115.53 and
    // round to 116, which is cut.
    Control& under = form.Add<CommandButton>("cmdUnder", Place{0, 0, 1500, 1732}, "Go");
    Control& over = form.Add<CommandButton>("cmdOver", Place{0, 0, 1500, 1733}, "Go");
    // The last argument tells whether the layout is done; before it is, nothing is judged wholly
    // out, so a control below the window still reads Partly.
    form.ReportClientArea(384, 115, false);
    EXPECT_EQ(controls[4]->GetSight(), Sight::Partly) << "nothing wholly out before the layout";
    form.ReportClientArea(384, 115, true);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(controls[i]->GetSight(), cases[i].sight) << cases[i].what;
    }
    EXPECT_EQ(inFrame.GetSight(), Sight::Whole) << "at its frame's place, 100 to 115";
    EXPECT_EQ(under.GetSight(), Sight::Whole);
    EXPECT_EQ(over.GetSight(), Sight::Partly);
    // At 1515 twips the frame starts at pixel 101, so its button now ends at 116, past the client
    // edge.
    frame.SetTop(1515);
    form.ReportClientArea(384, 115, true);
    EXPECT_EQ(inFrame.GetSight(), Sight::Partly) << "moved with its frame";
}

// Focus that leaves reach: on a form without fallbacks, to the next control of the tab order
// in reach; with nowhere to go, nowhere, and back as soon as its control is in reach again.
TEST(Reach, FocusLeavingReachMovesOnOrWaits) {
    Application app;
    Form form{app, "frmTest", "Test", {0, 0, 6000, 4000}, BorderStyle::Sizable};
    Control& top = form.Add<TextBox>("txtTop", Place{0, 0, 1500, 300}, "0");
    Control& low = form.Add<TextBox>("txtLow", Place{0, 3000, 1500, 300}, "0");
    Control& go = form.Add<CommandButton>("cmdGo", Place{0, 600, 1500, 300}, "Go");
    form.tabOrder = {&top, &low, &go};
    // With a client of 400 by 300 pixels, low spans pixels 200 to 220 and stays in reach.
    form.ReportClientArea(400, 300, true);
    EXPECT_EQ(form.KeepFocus(&low), &low) << "in reach: stays";
    // At 100 pixels low is out of reach; the next control after it in the tab order is go, at
    // pixels 40 to 60, which is still in reach.
    form.ReportClientArea(400, 100, true);
    EXPECT_EQ(form.KeepFocus(&low), &go) << "the next in reach, round the tab order";
    // With go hidden, the search wraps round the tab order to top.
    go.SetVisible(false);
    EXPECT_EQ(form.KeepFocus(&low), &top);
    // At 10 pixels top, spanning 0 to 20, is also cut, so focus goes nowhere.
    form.ReportClientArea(400, 10, true);
    EXPECT_EQ(form.KeepFocus(&top), nullptr) << "nowhere in reach";
    EXPECT_EQ(form.KeepFocus(nullptr), nullptr);
    form.ReportClientArea(400, 100, true);
    // Once top is in reach again, the control left without focus gets it back a single time; a
    // later call with null returns null.
    EXPECT_EQ(form.KeepFocus(nullptr), &top) << "back once in reach";
    EXPECT_EQ(form.KeepFocus(nullptr), nullptr) << "once";
}

}  // namespace
}  // namespace platform
