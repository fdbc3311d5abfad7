// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technology does reaches the calculator as a user's typing or click does, the
// widgets then show what the calculator holds, and a screen reader hears every new answer.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "projection.h"
#include "coverage.h"
#include "invariants.h"
#include "qtcalc.h"
#include "twips.h"

namespace {

QAccessibleInterface* Accessible(const QtCalc& calc, const platform::Control& control) {
    return QAccessible::queryAccessibleInterface(calc.Window().WidgetOf(control));
}

const platform::Control& Find(const platform::Form& form, const std::string& name) {
    for (const auto& control : form.Controls()) {
        if (control->Name() == name) return *control;
    }
    throw std::invalid_argument(name);
}

// "set txtInput1 6", "insert txtInput2 1 0", "delete txtInput2 0 2", "press cmdEnter",
// "toggle optMultiply": through the accessible interfaces only.
void DoAccessibly(const QtCalc& calc, const std::string& action) {
    std::istringstream words(action);
    std::string verb, name;
    words >> verb >> name;
    QAccessibleInterface* accessible = Accessible(calc, Find(calc.form, name));
    if (verb == "press" || verb == "toggle") {
        const QString what = verb == "press" ? QAccessibleActionInterface::pressAction()
                                             : QAccessibleActionInterface::toggleAction();
        ASSERT_TRUE(accessible->actionInterface()->actionNames().contains(what)) << action;
        accessible->actionInterface()->doAction(what);
        return;
    }
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    ASSERT_NE(editable, nullptr) << action;
    const int length = accessible->textInterface()->characterCount();
    if (verb == "set") {
        std::string text;
        std::getline(words >> std::ws, text);
        editable->replaceText(0, length, QString::fromStdString(text));
    } else if (verb == "insert") {
        int at = 0;
        std::string text;
        words >> at >> text;
        editable->insertText(at, QString::fromStdString(text));
    } else if (verb == "delete") {
        int from = 0, to = 0;
        words >> from >> to;
        editable->deleteText(from, to);
    }
}

struct Scenario {
    const char* what;
    std::vector<std::string> actions;
    std::vector<std::pair<std::string, std::string>> expected;  // driver reads after the actions
};

TEST(Accessibility, ChangesMadeThroughAssistiveTechnologyReachTheCalculator) {
    const Scenario scenarios[] = {
        {"six times seven",
         {"set txtInput1 6", "toggle optMultiply", "set txtInput2 7"},
         {{"lblOutput", "42"},
          {"lblOutputb", "42"},
          {"optMultiply.Value", "1"},
          {"cmdMemPlus1.Visible", "1"}}},
        {"insert and delete digits",
         {"press optAdd", "set txtInput1 5", "insert txtInput1 1 20", "delete txtInput1 0 1"},
         {{"txtInput1", "20"}, {"lblOutput", "20"}}},
        {"deleting everything leaves the zero",
         {"set txtInput2 12", "delete txtInput2 0 2"},
         {{"txtInput2", "0"}}},
        {"a zero divisor is refused",
         {"set txtInput1 8", "set txtInput2 2", "press optDivide", "set txtInput2 0"},
         {{"lblOutput", "4"}, {"txtInput2", "0"}, {"optDivide.Value", "1"}}},
        {"dividing by a zero already there is refused",
         {"set txtInput1 8", "press optAdd", "toggle optDivide"},
         {{"lblOutput", "8"}, {"txtInput2", "0"}, {"optDivide.Value", "1"}}},
        {"a selected operator stays selected when toggled",
         {"toggle optSubtract", "toggle optSubtract"},
         {{"optSubtract.Value", "1"}}},
        {"the second equation and upload",
         {"set txtInput1 10", "press optAdd", "set txtInput3 5", "toggle optAdd2",
          "press cmdUpload"},
         {{"txtInput1", "10"},
          {"txtInput2", "5"},
          {"lblOutput", "15"},
          {"txtInput3", "0"},
          {"optAdd2.Value", "0"},
          {"cmdUpload.Visible", "0"}}},
        {"store, then reset",
         {"set txtInput1 6", "set txtInput2 7", "press optMultiply", "press cmdEnter"},
         {{"lblMem1a", "6"}, {"lblMem2a", "*"}, {"lblMem5a", "42"}}},
        {"reset puts the boxes back",
         {"set txtInput1 6", "set txtInput2 7", "press optMultiply", "press cmdReset"},
         {{"txtInput1", "0"}, {"txtInput2", "0"}, {"lblOutput", "0"}, {"optMultiply.Value", "0"}}},
    };
    for (const Scenario& scenario : scenarios) {
        QtCalc calc;
        for (const std::string& action : scenario.actions) {
            DoAccessibly(calc, action);
            EXPECT_EQ(MisdrawnControl(calc), "") << scenario.what << ", after " << action;
        }
        for (const auto& [key, value] : scenario.expected) {
            EXPECT_EQ(calc.driver.Read(key), value) << scenario.what << ": " << key;
        }
        EXPECT_EQ(testing_support::BrokenInvariant(calc.form), "") << scenario.what;
    }
}

TEST(Accessibility, OperatorsAreGroupedRadioButtons) {
    QtCalc calc;
    calc.renderer.Dispatch([&] { calc.form.optMultiply2.UserClick(); });
    for (const platform::OptionButton* option :
         {&calc.form.optAdd, &calc.form.optMultiply2, &calc.form.optDivide2}) {
        QAccessibleInterface* accessible = Accessible(calc, *option);
        EXPECT_EQ(accessible->role(), QAccessible::RadioButton) << option->Name();
        EXPECT_TRUE(accessible->state().checkable);
        EXPECT_EQ(accessible->state().checked, option->Value()) << option->Name();
        EXPECT_EQ(accessible->parent()->role(), QAccessible::Grouping) << option->Name();
        EXPECT_EQ(accessible->parent()->childCount(), 4) << option->Name();
    }
    EXPECT_EQ(Accessible(calc, calc.form.optAdd)->parent()->text(QAccessible::Name), "Function");
    EXPECT_EQ(Accessible(calc, calc.form.optAdd2)->parent()->text(QAccessible::Name),
              "Second function");
    EXPECT_EQ(Accessible(calc, calc.form.cmdEnter)->role(), QAccessible::Button);
}

TEST(Accessibility, NamesOfPicturesValuesAndStoreCells) {
    QtCalc calc;
    EXPECT_EQ(Accessible(calc, calc.form.imgLogo)->text(QAccessible::Name), "Quarnel");
    EXPECT_EQ(Accessible(calc, *calc.form.lblMem[1][2])->text(QAccessible::Name), "")
        << "an empty cell has no name";
    calc.renderer.Dispatch([&] {
        calc.form.optMultiply.UserClick();
        calc.form.txtInput1.SetText("4");
        calc.form.cmdEnter.UserClick();
    });
    EXPECT_EQ(Accessible(calc, *calc.form.lblMem[0][0])->text(QAccessible::Name), "4");
    EXPECT_EQ(Accessible(calc, *calc.form.lblMem[0][3])->text(QAccessible::Name), "=");
    QAccessibleInterface* answer = Accessible(calc, calc.form.lblOutput);
    EXPECT_EQ(answer->text(QAccessible::Name), "Answer: 0");
    EXPECT_EQ(answer->text(QAccessible::Description), "Answer");
    ASSERT_NE(answer->textInterface(), nullptr);
    EXPECT_EQ(answer->textInterface()->text(0, 9), "Answer: 0");
}

// A marked value is read with its mark wherever a screen reader reads it: by its name on
// focus, by its text in a review of the window.
TEST(Accessibility, AMarkedValueIsReadWithItsMark) {
    QtCalc calc;
    for (const char* action : {"txtInput1=5", "click optDivide", "txtInput2=2", "txtInput2=0"}) {
        calc.renderer.Dispatch([&] { calc.driver.Do(action); });
    }
    const struct {
        const platform::Control& value;
        const char* read;
    } cases[] = {
        {calc.form.lblOutput, "Answer: Cannot divide by zero, 2.5 struck out"},
        {calc.form.lblOutputb, "First Answer: Cannot divide by zero, 2.5 struck out"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* value = Accessible(calc, c.value);
        EXPECT_EQ(value->text(QAccessible::Name).toStdString(), c.read) << c.value.Name();
        QAccessibleTextInterface* text = value->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()).toStdString(), c.read) << c.value.Name();
    }
}

// The client area's children in the order assistive technology reads them, groups opened.
std::vector<std::string> ReadingOrder(const platform::qt::FormWindow& window) {
    std::vector<std::string> names;
    std::function<void(QAccessibleInterface*)> read = [&](QAccessibleInterface* parent) {
        for (int i = 0; i < parent->childCount(); ++i) {
            QAccessibleInterface* child = parent->child(i);
            const platform::Control* control =
                window.ControlOf(qobject_cast<QWidget*>(child->object()));
            if (control != nullptr && control->GetKind() != platform::Kind::Frame) {
                names.push_back(control->Name());
            } else {
                read(child);
            }
        }
    };
    read(QAccessible::queryAccessibleInterface(window.centralWidget()));
    return names;
}

void ExpectRightAfter(const std::vector<std::string>& order, const std::string& first,
                      const std::string& second) {
    const auto at = std::find(order.begin(), order.end(), first);
    ASSERT_NE(at, order.end()) << first;
    ASSERT_NE(at + 1, order.end()) << first;
    EXPECT_EQ(*(at + 1), second) << "after " << first;
}

TEST(Accessibility, CaptionsAreReadWithWhatTheyName) {
    QtCalc calc;
    const std::vector<std::string> order = ReadingOrder(calc.Window());
    for (const auto& [caption, box] :
         std::vector<std::pair<std::string, std::string>>{{"lblInput1", "txtInput1"},
                                                          {"lblFunction", "optAdd"},
                                                          {"lblInput2", "txtInput2"},
                                                          {"lblAns", "lblOutput"},
                                                          {"lblAnsb", "lblOutputb"},
                                                          {"Label1", "optAdd2"},
                                                          {"lblInput3", "txtInput3"},
                                                          {"lblAns2", "lblOutput2"},
                                                          {"lblMemShowDesc", "lblMemShow"},
                                                          {"lblMem5a", "lblMem1b"},
                                                          {"lblMem1a", "lblMem2a"},
                                                          {"lblMem5b", "lblMem1c"}}) {
        ExpectRightAfter(order, caption, box);
    }
}

// What a screen reader hears: the notification object's name each time it is shown to
// assistive technology.
class NoticeListener {
  public:
    NoticeListener(platform::qt::Notice* notice, std::vector<QString>& heard) {
        connection_ = QObject::connect(notice, &platform::qt::Notice::Said,
                                       [&heard](const QString& news) { heard.push_back(news); });
    }
    ~NoticeListener() { QObject::disconnect(connection_); }

  private:
    QMetaObject::Connection connection_;
};

// One announcement per change of an answer, with the new value, while focus stays put.
TEST(Accessibility, EveryNewAnswerIsAnnouncedOnce) {
    QtCalc calc;
    calc.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
    std::vector<QString> heard;
    NoticeListener listener(calc.Window().NewsAnnouncer()->Notice(), heard);
    QLineEdit* first = calc.Edit(calc.form.txtInput1);
    QLineEdit* second = calc.Edit(calc.form.txtInput2);
    first->setFocus();
    QTest::keyClicks(first, "6");
    EXPECT_EQ(heard, std::vector<QString>{}) << "no operator: no answer asked for yet";

    QPushButton* times = calc.Button(calc.form.optMultiply);
    times->setFocus();
    QTest::keyClick(times, Qt::Key_Space);
    ASSERT_EQ(heard.size(), 1u) << "6 * 0 is 0";
    EXPECT_EQ(heard[0], "Answer: 0");
    heard.clear();

    second->setFocus();
    QTest::keyClicks(second, "7");
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], "Answer: 42");
    EXPECT_EQ(QApplication::focusWidget(), second) << "focus stays in the box";
    QAccessibleInterface* notice =
        QAccessible::queryAccessibleInterface(calc.Window().NewsAnnouncer()->Notice());
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->text(QAccessible::Name), "Answer: 42");
    EXPECT_FALSE(notice->state().invisible);

    QTest::keyClick(second, Qt::Key_Left);  // moves the caret, changes nothing
    calc.renderer.Dispatch([] {});          // a sync without a change
    EXPECT_EQ(heard.size(), 1u);

    QTest::keyClicks(second, "0");  // "07" reads as 7 again: the answer is unchanged
    EXPECT_EQ(heard.size(), 1u);
    QTest::keyClick(second, Qt::Key_End);
    QTest::keyClicks(second, "0");  // 70
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1], "Answer: 420");

    QTest::keyClick(times, Qt::Key_Right);  // "/" from the keyboard: 6 / 70
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[2], "Answer: 0.0857142857142857");
    EXPECT_EQ(QApplication::focusWidget(), calc.Button(calc.form.optDivide));

    calc.renderer.Dispatch([&] { calc.form.optAdd2.UserClick(); });
    QPushButton* plus = calc.Button(calc.form.cmdMemPlus1);
    plus->setFocus();
    QTest::keyClick(plus, Qt::Key_Space);
    EXPECT_EQ(heard.back(), "Memory: 0.0857142857142857") << "the memory display appears";
    QPushButton* reset = calc.Button(calc.form.cmdReset);
    reset->setFocus();
    heard.clear();
    QTest::keyClick(reset, Qt::Key_Space);
    ASSERT_EQ(heard.size(), 1u) << "one announcement";
    EXPECT_EQ(heard[0], "Answer: 0") << "the answer of the equation typed in last";
    EXPECT_EQ(QApplication::focusWidget(), first) << "Reset begins anew in First Value";
}

}  // namespace

namespace {

// What lies out of the window (below it in Simple mode) is neither heard nor pressed, nor
// shown to assistive technology; back in sight, the same controls work.
TEST(Accessibility, OnlyWhatIsInSightIsHeardAndPressed) {
    struct Case {
        bool simple;
        // Typing 9 at the end of Second Value: 6 * 79; in Simple mode, which moved equation two
        // (6 * 7 + 1) up, 42 + 19.
        std::vector<QString> heard;
        std::string memory;  // after pressing the second M+ accessibly
    };
    const Case cases[] = {
        {true, {"Answer: 61"}, "0"}, {false, {"Answer: 474"}, "475"},  // the answer the key touched
    };
    for (const Case& c : cases) {
        const std::string mode = c.simple ? "Simple" : "Advanced";
        QtCalc calc;
        calc.Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
        for (const char* action : {"set txtInput1 6", "toggle optMultiply", "set txtInput2 7",
                                   "toggle optAdd2", "set txtInput3 1"}) {
            DoAccessibly(calc, action);
        }
        if (c.simple) calc.Action(calc.form.mnuSimple)->trigger();
        QApplication::processEvents();
        const platform::Control& plus = calc.form.cmdMemPlus2;
        ASSERT_EQ(plus.Visible(), !c.simple) << mode << ": the calculator shows the second M+";
        EXPECT_EQ(Accessible(calc, plus)->state().invisible, c.simple) << mode;
        EXPECT_EQ(Accessible(calc, calc.form.lblOutput2)->state().invisible, c.simple) << mode;
        EXPECT_FALSE(Accessible(calc, calc.form.lblOutput)->state().invisible) << mode;

        std::vector<QString> heard;
        NoticeListener listener(calc.Window().NewsAnnouncer()->Notice(), heard);
        QLineEdit* second = calc.Edit(calc.form.txtInput2);
        second->setFocus();
        QTest::keyClick(second, Qt::Key_End);
        QTest::keyClicks(second, "9");
        EXPECT_EQ(heard, c.heard) << mode;

        DoAccessibly(calc, "press cmdMemPlus2");
        EXPECT_EQ(calc.driver.Read("lblMemShow"), c.memory) << mode;
        EXPECT_EQ(MisdrawnControl(calc), "") << mode;
    }
}

}  // namespace

namespace {

// The widget that stands for `widget` among the children of `parent`, and its place in their
// stacking, bottom first.
int StackingIndex(QWidget* parent, QWidget* widget) {
    while (widget->parentWidget() != parent) widget = widget->parentWidget();
    return int(parent->children().indexOf(widget));
}

// Over every window: a control is never stacked under one it is drawn under (buttons over
// boxes and frames, those over labels and pictures), and a screen reader reads each caption
// before the box or value below it, whatever order they stack in.
TEST(Accessibility, StackingAndReadingOrderAgreeWithTheDescription) {
    QtCalc calc;
    calc.Action(calc.form.mnuHow)->trigger();
    calc.Action(calc.form.mnuAbout)->trigger();
    for (const platform::Form* form : {static_cast<const platform::Form*>(&calc.form),
                                       static_cast<const platform::Form*>(&calc.driver.help),
                                       static_cast<const platform::Form*>(&calc.driver.about)}) {
        const platform::qt::FormWindow& window = *calc.renderer.WindowOf(*form);
        QWidget* client = window.centralWidget();
        const std::vector<std::string> order = ReadingOrder(window);
        // Read as the start of another (a step's number), not on its own.
        std::set<const platform::Control*> readWithAnother;
        for (const auto& control : form->Controls())
            readWithAnother.insert(control->meaning.readFirst);
        // Every control is read, once: one that is missing is a failure, not "last".
        for (const auto& control : form->Controls()) {
            if (control->GetKind() == platform::Kind::Frame) continue;
            if (readWithAnother.contains(control.get())) continue;
            EXPECT_EQ(std::count(order.begin(), order.end(), control->Name()), 1)
                << form->Name() << ": " << control->Name() << " read once";
        }
        auto readAt = [&](const std::string& name) {
            const auto at = std::find(order.begin(), order.end(), name);
            EXPECT_NE(at, order.end()) << form->Name() << ": " << name << " is not read";
            return at - order.begin();
        };
        for (const auto& upper : form->Controls()) {
            for (const auto& lower : form->Controls()) {
                if (upper->Container() != nullptr || lower->Container() != nullptr) continue;
                if (readWithAnother.contains(upper.get()) ||
                    readWithAnother.contains(lower.get())) {
                    continue;
                }
                const QRect upperArea = platform::qt::ToPixels(upper->Bounds());
                const QRect lowerArea = platform::qt::ToPixels(lower->Bounds());
                const std::string pair = upper->Name() + " over " + lower->Name();
                if (platform::qt::Layer(upper->GetKind()) > platform::qt::Layer(lower->GetKind()) &&
                    upperArea.intersects(lowerArea)) {
                    EXPECT_GT(StackingIndex(client, window.WidgetOf(*upper)),
                              StackingIndex(client, window.WidgetOf(*lower)))
                        << form->Name() << ": " << pair;
                }
                // A caption: a plain label just above a box or value that starts below it.
                const bool caption = lower->GetKind() == platform::Kind::Label &&
                                     !lower->look.showsValue && lower->look.font == std::nullopt;
                const bool named =
                    upper->GetKind() == platform::Kind::TextBox || upper->look.showsValue;
                const int gap = upper->Top() - (lower->Top() + lower->Height());
                const bool above = gap >= -15 && gap <= 240 && lower->Left() <= upper->Left() &&
                                   upper->Left() < lower->Left() + lower->Width();
                if (caption && named && above && upper->Container() == nullptr) {
                    EXPECT_LT(readAt(lower->Name()), readAt(upper->Name()))
                        << form->Name() << ": " << lower->Name() << " names " << upper->Name();
                }
            }
        }
    }
}

}  // namespace

namespace {

// "Sto" is heard as the row it stores, every time; clearing the store is no news.
TEST(Accessibility, StoringIsHeardAsTheStoredRow) {
    QtCalc calc;
    calc.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
    for (const char* action : {"set txtInput1 6", "toggle optMultiply", "set txtInput2 7"}) {
        DoAccessibly(calc, action);
    }
    std::vector<QString> heard;
    NoticeListener listener(calc.Window().NewsAnnouncer()->Notice(), heard);
    DoAccessibly(calc, "press cmdEnter");
    DoAccessibly(calc, "press cmdEnter");
    EXPECT_EQ(heard, (std::vector<QString>{"Stored: 6 Times 7 = 42", "Stored: 6 Times 7 = 42"}));
    DoAccessibly(calc, "press cmdEqnClr");
    EXPECT_EQ(heard.size(), 2u);
}

}  // namespace

namespace {

// Help and About are dialogs to assistive technology, so a screen reader reads their text
// when they open; the calculator stays a frame.
TEST(Accessibility, HelpAndAboutAreReadAsDialogs) {
    QtCalc calc;
    calc.Action(calc.form.mnuHow)->trigger();
    calc.Action(calc.form.mnuAbout)->trigger();
    EXPECT_NE(QAccessible::queryAccessibleInterface(&calc.Window())->role(), QAccessible::Dialog);
    for (const platform::Form* form : {static_cast<const platform::Form*>(&calc.driver.help),
                                       static_cast<const platform::Form*>(&calc.driver.about)}) {
        QAccessibleInterface* window =
            QAccessible::queryAccessibleInterface(calc.renderer.WindowOf(*form));
        EXPECT_EQ(window->role(), QAccessible::Dialog) << form->Name();
        EXPECT_EQ(window->text(QAccessible::Name), QString::fromStdString(form->Caption()));
    }
}

}  // namespace

namespace {

// Typing a sum: the operator chosen is heard as focus moves on, "=" repeats the answer, and
// a kept answer is heard once as why it is not current.
TEST(Accessibility, ASumTypedIsHeard) {
    QtCalc calc;
    ASSERT_TRUE(calc.Activate());
    std::vector<QString> heard;
    NoticeListener listener(calc.Window().NewsAnnouncer()->Notice(), heard);
    auto type = [&calc](const char* keys) { calc.Type(keys); };
    type("8");
    EXPECT_EQ(heard, std::vector<QString>{}) << "no answer asked for yet";
    type("/");
    EXPECT_EQ(heard, (std::vector<QString>{"Divided by"}));
    type("2");
    EXPECT_EQ(heard.back(), "Answer: 4");
    type("=");
    EXPECT_EQ(heard.back(), "Answer: 4");
    EXPECT_EQ(heard.size(), 3u);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(heard.back(), "Answer: Cannot divide by zero");
    EXPECT_EQ(heard.size(), 4u);
    calc.renderer.Dispatch([] {});
    EXPECT_EQ(heard.size(), 4u) << "once";
    type("4");
    EXPECT_EQ(heard.back(), "Answer: 2");

    // Once read, the news withdraws: a review of the window finds no old answer.
    QWidget* notice = calc.Window().NewsAnnouncer()->Notice();
    EXPECT_TRUE(notice->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([&] { return notice->isHidden(); }, 5000));
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(notice)->state().invisible);
    EXPECT_EQ(notice->accessibleName(), "");
}

}  // namespace

namespace {

// How to use and About behave as dialogs: Escape closes them as OK does, their text is read
// in its order with OK last, and they expose no empty menu bar.
TEST(Accessibility, InformationWindowsAreDialogs) {
    QtCalc calc;
    const struct {
        const platform::MenuItem& item;
        const platform::Form& form;
        std::vector<std::string> order;
    } windows[] = {
        {calc.form.mnuHow,
         calc.driver.help,
         {"lblTitle", "Label1", "lblHelp1", "lblHelp2", "lblHelp3", "lblHelp4", "lblHelp5",
          "lblHelp6", "lblHelp7", "lblTyping", "lblNumbers", "lblKeys", "cmdOkay"}},
        {calc.form.mnuAbout, calc.driver.about, {"imgLogo", "lblTitle", "lblDesc2", "cmdClose"}},
    };
    for (const auto& w : windows) {
        calc.Action(w.item)->trigger();
        platform::qt::FormWindow* window = calc.renderer.WindowOf(w.form);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(ReadingOrder(*window), w.order) << w.form.Name();
        EXPECT_EQ(window->menuWidget(), nullptr) << w.form.Name();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == window; }));
        QWidget* focused = window->focusWidget();
        QTest::keyClick(focused != nullptr ? focused : window, Qt::Key_Escape);
        EXPECT_FALSE(w.form.Loaded()) << w.form.Name() << ": Escape closes it";
    }
    EXPECT_TRUE(calc.form.Loaded());
}

}  // namespace

namespace {

// One rule for every kind of control: wholly in the visible client area it shows to
// assistive technology and takes focus, edits and presses; partly or wholly out of it, none
// of these. The window is shrunk until each kind has been seen in every sight.
TEST(Accessibility, ReachHoldsForEveryKind) {
    using Sight = platform::Sight;
    QtCalc calc;
    calc.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
    calc.LiftFloor();
    std::set<std::pair<platform::Kind, Sight>> seen;
    int pass = 0;
    // The sight a control must have, told from its edges, not by the rule under test.
    auto expectedSight = [](const QRect& place, const QSize& client) {
        const bool inside = place.left() >= 0 && place.top() >= 0 &&
                            place.left() + place.width() <= client.width() &&
                            place.top() + place.height() <= client.height();
        const bool apart = place.left() >= client.width() || place.top() >= client.height() ||
                           place.left() + place.width() <= 0 || place.top() + place.height() <= 0;
        return inside ? Sight::Whole : apart ? Sight::None : Sight::Partly;
    };
    auto check = [&](const QSize windowSize) {
        calc.Window().resize(windowSize);
        QApplication::processEvents();
        ++pass;
        QWidget* area = calc.Window().centralWidget();
        for (const auto& control : calc.form.Controls()) {
            QWidget* widget = calc.Window().WidgetOf(*control);
            if (!control->Visible()) continue;
            const QRect place(widget->mapTo(area, QPoint(0, 0)), widget->size());
            const Sight sight = expectedSight(place, area->size());
            seen.insert({control->GetKind(), sight});
            const std::string where = control->Name() + " at " +
                                      std::to_string(windowSize.width()) + "x" +
                                      std::to_string(windowSize.height());
            QAccessibleInterface* accessible = Accessible(calc, *control);
            ASSERT_NE(accessible, nullptr) << where;
            const bool inReach = sight == Sight::Whole;
            EXPECT_EQ(accessible->state().invisible, !inReach) << where;
            const bool tabbed = std::find(calc.form.tabOrder.begin(), calc.form.tabOrder.end(),
                                          control.get()) != calc.form.tabOrder.end();
            // An option group is one Tab stop; the arrows reach the rest of it.
            const auto* option = platform::As<platform::OptionButton>(*control);
            if (tabbed) {
                EXPECT_EQ(widget->focusPolicy() != Qt::NoFocus,
                          inReach && (option == nullptr || option->IsTabStop()))
                    << where;
            }
            // A screen reader offers to type only into what says it is editable.
            if (control->GetKind() == platform::Kind::TextBox && inReach) {
                EXPECT_TRUE(accessible->state().editable) << where;
            }
            if (auto* editable = accessible->editableTextInterface()) {
                // A digit no earlier pass wrote, so an edit out of reach cannot hide.
                const std::string before = calc.driver.Read(control->Name());
                const std::string digit = std::to_string(pass % 9 + 1);
                editable->replaceText(0, accessible->textInterface()->characterCount(),
                                      QString::fromStdString(digit));
                EXPECT_EQ(calc.driver.Read(control->Name()), inReach ? digit : before) << where;
            }
            if (control->GetKind() == platform::Kind::CommandButton &&
                control->Name() != "cmdExit" && accessible->actionInterface() != nullptr) {
                bool pressed = false;
                auto* button = qobject_cast<QPushButton*>(widget);
                const auto connection =
                    QObject::connect(button, &QPushButton::clicked, [&] { pressed = true; });
                accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                QObject::disconnect(connection);
                EXPECT_EQ(pressed, inReach) << where;
            }
        }
    };
    for (const QSize size : {QSize(384, 311), QSize(250, 150), QSize(160, 100), QSize(90, 60)}) {
        check(size);
    }
    // One pixel either side of First Value's bottom and right edges.
    calc.Window().resize(384, 311);
    QApplication::processEvents();
    QWidget* area = calc.Window().centralWidget();
    const QSize chrome = calc.Window().size() - area->size();
    QWidget* first = calc.Edit(calc.form.txtInput1);
    const QRect place(first->mapTo(area, QPoint(0, 0)), first->size());
    const int right = place.left() + place.width(), bottom = place.top() + place.height();
    for (const QSize client : {QSize(right, bottom), QSize(right - 1, bottom + 20),
                               QSize(right + 20, bottom - 1), QSize(right + 1, bottom + 1)}) {
        check(client + chrome);
        EXPECT_EQ(area->size(), client) << "the window took the size asked";
    }
    EXPECT_TRUE(seen.count({platform::Kind::TextBox, Sight::Whole}));
    for (const platform::Kind kind :
         {platform::Kind::TextBox, platform::Kind::Label, platform::Kind::CommandButton,
          platform::Kind::OptionButton, platform::Kind::Frame, platform::Kind::Image}) {
        EXPECT_TRUE(seen.count({kind, Sight::Whole}) && seen.count({kind, Sight::Partly}))
            << "kind " << int(kind) << " seen whole and partly out";
    }
}

}  // namespace

namespace {

// What a value rests on is heard with it, wherever the number went (an answer, the store, the
// memory); a refused action is heard as why, in words, in place of the bell alone.
TEST(Accessibility, MarksAndRefusalsAreHeard) {
    QtCalc calc;
    ASSERT_TRUE(calc.Activate());
    std::vector<QString> heard;
    NoticeListener listener(calc.Window().NewsAnnouncer()->Notice(), heard);
    auto type = [&calc](const char* keys) { calc.Type(keys); };
    const QString part = "Computed from a value read only in part";
    type("5x*2");
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "Answer: 10, " + part);
    type("+1+");
    EXPECT_EQ(calc.form.txtInput1.Footnote(), "read in part") << "carried into First Value";
    type("3");
    EXPECT_EQ(heard.back(), "Second Answer: 14, " + part);
    DoAccessibly(calc, "press cmdEnter2");
    EXPECT_EQ(heard.back(), "Stored: 11 Plus 3 = 14, " + part);
    DoAccessibly(calc, "press cmdMemPlus2");
    EXPECT_EQ(heard.back(), "Memory: 14, " + part);

    heard.clear();
    DoAccessibly(calc, "set txtInput3 1x");
    QTest::mouseClick(calc.Edit(calc.form.txtInput3), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    type("*");
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back(), "Only part of this value is read: mend it first");
    EXPECT_EQ(calc.driver.app.Beeps(), 1) << "and the bell";
}

}  // namespace
