// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "form.h"
#include "frame.h"
#include "label.h"
#include "optionbutton.h"
#include "textbox.h"

namespace platform {
namespace {

// A window with a text box, a label, one framed group and one group on the window, whose
// handlers write what they see into a log.
class Controls : public ::testing::Test {
  protected:
    Application app;
    Form form{app, "frmTest", "Test", {0, 0, 3000, 3000}, BorderStyle::Sizable};
    TextBox& box = form.Add<TextBox>("txtBox", Place{}, "0");
    Label& label = form.Add<Label>("lblLabel", Place{}, "0");
    Frame& frame = form.Add<Frame>("frame1", Place{});
    OptionButton& a = form.Add<OptionButton>("optA", Place{}, "a", &frame);
    OptionButton& b = form.Add<OptionButton>("optB", Place{}, "b", &frame);
    OptionButton& c = form.Add<OptionButton>("optC", Place{}, "c");
    OptionButton& d = form.Add<OptionButton>("optD", Place{}, "d");
    std::vector<std::string> log;
};

// A frame that holds a caption and a box before its option buttons, and a caption between
// them: only the buttons make up the group, so a click selects one of them alone, and Tab
// stops at the first button, not at the caption described first.
TEST_F(Controls, OnlyOptionButtonsMakeUpAGroup) {
    Frame& mixed = form.Add<Frame>("frame2", Place{});
    Label& heading = form.Add<Label>("lblHeading", Place{}, "Function", &mixed);
    TextBox& entry = form.Add<TextBox>("txtEntry", Place{}, "0", &mixed);
    OptionButton& x = form.Add<OptionButton>("optX", Place{}, "x", &mixed);
    form.Add<Label>("lblBetween", Place{}, "or", &mixed);
    OptionButton& y = form.Add<OptionButton>("optY", Place{}, "y", &mixed);
    for (OptionButton* option : {&x, &y}) {
        option->Click = [&, option] { log.push_back(option->Name()); };
    }
    struct Step {
        OptionButton* clicked;  // null: nothing clicked yet
        std::vector<std::string> clicks;
        bool x, y;          // selected afterwards
        bool xStop, yStop;  // Tab stops afterwards
    };
    const Step steps[] = {
        {nullptr, {}, false, false, true, false},
        {&y, {"optY"}, false, true, false, true},
        {&x, {"optX"}, true, false, true, false},
        {&x, {"optX"}, true, false, true, false},
    };
    for (const Step& step : steps) {
        log.clear();
        if (step.clicked != nullptr) step.clicked->UserClick();
        const std::string what = step.clicked ? step.clicked->Name() : "before any click";
        EXPECT_EQ(log, step.clicks) << what;
        EXPECT_EQ(x.Value(), step.x) << what;
        EXPECT_EQ(y.Value(), step.y) << what;
        EXPECT_EQ(x.IsTabStop(), step.xStop) << what;
        EXPECT_EQ(y.IsTabStop(), step.yStop) << what;
        EXPECT_EQ(heading.Caption(), "Function") << what;
        EXPECT_EQ(entry.Text(), "0") << what;
    }
    EXPECT_FALSE(a.Value()) << "the other frame's group is untouched";
}

TEST_F(Controls, TextBoxRaisesChangeOnlyWhenItsTextChanges) {
    box.Change = [&] { log.push_back("change:" + box.Text()); };
    const struct {
        const char* assigned;
        std::vector<std::string> expected;
    } steps[] = {
        {"0", {}},
        {"12", {"change:12"}},
        {"12", {}},
        {"", {"change:"}},
    };
    for (const auto& step : steps) {
        log.clear();
        box.SetText(step.assigned);
        EXPECT_EQ(log, step.expected) << "assigning \"" << step.assigned << "\"";
    }
}

// A footnote stays with the text it was given with: the same text assigned again keeps it,
// any other text ends it, also one that a Change handler writes back at once.
TEST_F(Controls, ATextBoxFootnoteGoesWithTheFirstChangeOfItsText) {
    const struct {
        const char* assigned;
        const char* marked;  // null: no mark given
        const char* expected;
    } steps[] = {
        {"3", "read in part", "read in part"},
        {"3", nullptr, "read in part"},
        {"35", nullptr, ""},
        {"3", nullptr, ""},
        {"3", "again", "again"},
        {"", nullptr, ""},
    };
    for (const auto& step : steps) {
        box.SetText(step.assigned);
        if (step.marked != nullptr) box.SetFootnote(step.marked);
        EXPECT_EQ(box.Footnote(), step.expected) << "after \"" << step.assigned << "\"";
    }
    box.SetFootnote("kept");
    box.Change = [&] { box.SetText("0"); };
    box.SetText("7");
    EXPECT_EQ(box.Text(), "0");
    EXPECT_EQ(box.Footnote(), "");
}

// Words that strike a caption out are about that caption: a new one, even the same text
// again, is drawn plainly. Dotted words stay until they are set again.
TEST_F(Controls, ANewCaptionDropsTheWordsThatStruckItOut) {
    label.SetStruck("struck");
    label.SetDotted("dotted");
    label.SetCaption("0");
    EXPECT_EQ(label.Struck(), "");
    EXPECT_EQ(label.Dotted(), "dotted");
}

// Words said beside a control hold, with one bell each time they are said, until a user
// action ends them: a click, a focus move, a change of a text, or a key in a box without a
// KeyPress handler. A box with a handler leaves them to it.
TEST_F(Controls, WordsSaidBesideAControlLastUntilAUserAction) {
    TextBox& handled = form.Add<TextBox>("txtHandled", Place{}, "0");
    handled.KeyPress = [](TypedKey&) {};
    const struct {
        const char* action;
        std::function<void()> act;
        bool ends;
    } steps[] = {
        {"nothing", [] {}, false},
        {"a key in a box with a handler", [&] { handled.UserType({"7"}); }, false},
        {"the same text assigned", [&] { box.SetText(box.Text()); }, false},
        {"a caption assigned", [&] { label.SetCaption("5"); }, false},
        {"a key in a box without one", [&] { box.UserType({"7"}); }, true},
        {"a click in a box", [&] { box.UserClick(); }, true},
        {"focus in a box", [&] { box.UserFocus(true); }, true},
        {"focus leaving it", [&] { box.UserFocus(false); }, true},
        {"a click on an option", [&] { c.UserClick(); }, true},
        {"a new text", [&] { box.SetText(box.Text() + "1"); }, true},
    };
    int said = 0;
    for (const auto& step : steps) {
        form.SayBeside(handled, "words");
        ++said;
        step.act();
        EXPECT_EQ(form.SaidBeside(), step.ends ? nullptr : &handled) << step.action;
        EXPECT_EQ(form.SaidWords(), step.ends ? "" : "words") << step.action;
        EXPECT_EQ(form.TimesSaid(), said) << step.action;
        EXPECT_EQ(app.Beeps(), said) << step.action;
    }
}

TEST_F(Controls, RewriteInsideChangeRunsNestedAndEnds) {
    // The zero rule's shape: a handler that rewrites its own box runs once more, nested,
    // and the rewrite of the text it already holds ends the loop.
    box.Change = [&] {
        log.push_back("enter:" + box.Text());
        if (box.Text() != "0") box.SetText("0");
        log.push_back("leave:" + box.Text());
    };
    box.SetText("-");
    EXPECT_EQ(log, (std::vector<std::string>{"enter:-", "enter:0", "leave:0", "leave:0"}));
}

TEST_F(Controls, AssignmentsRunHandlersBeforeReturning) {
    label.Change = [&] { log.push_back("label:" + label.Caption()); };
    box.Change = [&] {
        log.push_back("box before");
        label.SetCaption(box.Text());
        log.push_back("box after");
    };
    box.SetText("7");
    EXPECT_EQ(log, (std::vector<std::string>{"box before", "label:7", "box after"}));
}

TEST_F(Controls, LabelRaisesChangeOnEveryAssignment) {
    label.Change = [&] { log.push_back(label.Caption()); };
    label.SetCaption("5");
    label.SetCaption("5");
    EXPECT_EQ(log, (std::vector<std::string>{"5", "5"}));
}

TEST_F(Controls, OptionButtonsFormOneGroupPerContainer) {
    for (OptionButton* option : {&a, &b, &c, &d}) {
        option->Click = [&, option] { log.push_back(option->Name()); };
    }
    struct Step {
        OptionButton* button;
        bool selected;
        bool byUser;
        std::vector<std::string> clicks;
        bool a, b, c, d;  // values afterwards
    };
    const Step steps[] = {
        {&a, true, true, {"optA"}, true, false, false, false},
        {&c, true, false, {"optC"}, true, false, true, false},  // the other group is untouched
        {&b, true, true, {"optB"}, false, true, true, false},   // deselects a in the frame
        {&b, true, true, {"optB"}, false, true, true, false},   // clicking a down button keeps it
        {&b, false, false, {}, false, false, true, false},      // deselecting raises nothing
        {&d, true, false, {"optD"}, false, false, false, true},
    };
    for (const Step& step : steps) {
        log.clear();
        if (step.byUser) {
            step.button->UserClick();
        } else {
            step.button->SetValue(step.selected);
        }
        EXPECT_EQ(log, step.clicks) << step.button->Name();
        EXPECT_EQ(a.Value(), step.a);
        EXPECT_EQ(b.Value(), step.b);
        EXPECT_EQ(c.Value(), step.c);
        EXPECT_EQ(d.Value(), step.d);
    }
}

TEST_F(Controls, ClickHandlerSeesTheGroupAlreadyChanged) {
    a.SetValue(true);
    b.Click = [&] { log.push_back(std::string(a.Value() ? "a" : "-") + (b.Value() ? "b" : "-")); };
    b.UserClick();
    EXPECT_EQ(log, (std::vector<std::string>{"-b"}));
}

// A group is one Tab stop: its selected button, else its first.
TEST_F(Controls, AGroupIsOneTabStop) {
    const struct {
        OptionButton* selected;   // null: none
        std::vector<bool> stops;  // a, b, c, d
    } cases[] = {
        {nullptr, {true, false, true, false}},
        {&b, {false, true, true, false}},
        {&d, {true, false, false, true}},
    };
    for (const auto& step : cases) {
        for (OptionButton* option : {&a, &b, &c, &d}) option->SetValue(false);
        if (step.selected != nullptr) step.selected->SetValue(true);
        EXPECT_EQ((std::vector<bool>{a.IsTabStop(), b.IsTabStop(), c.IsTabStop(), d.IsTabStop()}),
                  step.stops);
    }
}

// A key goes to KeyPress with the selection it applies to; a handler that takes it keeps it
// out, and a box without a handler takes nothing.
TEST_F(Controls, TextBoxHearsTypedKeysFirst) {
    box.SetText("1e");
    box.UserSelect(2, 0);
    EXPECT_FALSE(box.UserType({"-"})) << "no handler";
    box.KeyPress = [&](TypedKey& key) {
        log.push_back(key.text + "@" + std::to_string(box.SelStart()) + "+" +
                      std::to_string(box.SelLength()));
        key.taken = key.text == "*";
    };
    box.UserSelect(0, 9);  // kept within the text
    EXPECT_FALSE(box.UserType({"-"}));
    EXPECT_TRUE(box.UserType({"*"}));
    EXPECT_EQ(log, (std::vector<std::string>{"-@0+2", "*@0+2"}));
    EXPECT_EQ(box.Text(), "1e") << "the box itself types nothing";

    const int requests = box.SelectionRequests();
    box.SelectAll();
    EXPECT_EQ(box.SelectionRequests(), requests + 1) << "a handler's selection is shown";
    box.SetText("5");
    EXPECT_EQ(box.SelLength(), 1u) << "kept within a shorter text";
}

}  // namespace
}  // namespace platform
