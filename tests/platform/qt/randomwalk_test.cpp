// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random walk through the real widgets: keys, clicks, menu picks, and assistive
// technology's actions and text edits, mixed. After every step every widget shows the
// calculator's state, and the calculator keeps its promises.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <random>
#include <string>
#include <vector>

#include "projection.h"
#include "invariants.h"
#include "qtcalc.h"

namespace {

// Steps per seed; the test runs two seeds, so up to 6000 steps in all.
constexpr int kSteps = 3000;

// The random engine drives every choice, so a seed gives the same sequence of picks each run. The
// failure report names the seed and step, which makes a failing walk repeatable.
class Walk {
  public:
    explicit Walk(unsigned seed) : random_(seed) {
        // The result of the wait is ignored: the walk goes on even where the window never became
        // active.
        calc_.Window().activateWindow();
        (void)QTest::qWaitForWindowActive(&calc_.Window());
        for (const auto& control : calc_.form.Controls()) {
            switch (control->GetKind()) {
                case platform::Kind::TextBox:
                    boxes_.push_back(control.get());
                    break;
                case platform::Kind::CommandButton:
                    // cmdExit is kept out of the button pool, so no click step hits it; clicking
                    // it unloads the form. Pick on an empty pool would ask for a range of 0 to -1,
                    // so the form needs at least one text box and one button.
                    if (control.get() != &calc_.form.cmdExit) buttons_.push_back(control.get());
                    break;
                case platform::Kind::OptionButton:
                    buttons_.push_back(control.get());
                    break;
                default:
                    break;
            }
        }
    }

    // One step; returns what it did.
    std::string Step() {
        // Eight equal outcomes give these weights: typing 2/8, accessible edits 2/8, accessible
        // actions 1/8, keys 1/8 and clicks 1/8. Outcome 3 adds clicks 3/32 and menu picks 1/32, so
        // clicks total 7/32.
        switch (Pick(8)) {
            case 0:
            case 1:
                return Type();
            case 2:
                return Click();
            case 3:
                return Pick(4) == 0 ? Menu() : Click();
            case 4:
                return AccessibleAction();
            case 5:
            case 6:
                return AccessibleEdit();
            default:
                return Key();
        }
    }

    QtCalc& Calc() { return calc_; }

  private:
    // Uniform over 0 to count-1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }
    template <class T>
    T Pick(const std::vector<T>& items) {
        return items[Pick(static_cast<int>(items.size()))];
    }

    QLineEdit* Box(const platform::Control* control) { return calc_.Edit(*control); }

    // The texts mix valid numbers with strings like "x", "-" and " ", so the handlers also meet
    // partial and invalid input.
    std::string Type() {
        static const std::vector<std::string> texts{"0",   "1",   "7", "42", "-",      ".",  "e",
                                                    "3.5", "1e7", "x", " ",  "999999", "0.0"};
        const platform::Control* box = Pick(boxes_);
        const std::string text = Pick(texts);
        Box(box)->setFocus();
        QTest::keyClicks(Box(box), QString::fromStdString(text));
        return "type " + text + " into " + box->Name();
    }

    std::string Key() {
        const platform::Control* box = Pick(boxes_);
        QLineEdit* edit = Box(box);
        edit->setFocus();
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        } keys[] = {
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
            {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Ctrl+Shift+Z"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},
            {Qt::Key_Return, Qt::NoModifier, "Enter"},
        };
        const auto& key = keys[Pick(static_cast<int>(std::size(keys)))];
        // The key goes to whatever holds focus after setFocus, and falls back to the edit only
        // when no widget has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : edit, key.key,
                        key.modifiers);
        return std::string(key.name) + " in " + box->Name();
    }

    std::string Click() {
        const platform::Control* button = Pick(buttons_);
        QPushButton* widget = calc_.Button(*button);
        // A hidden button is not clicked; the step still counts and is reported as a skip.
        if (widget->isHidden()) return "skip hidden " + button->Name();
        QTest::mouseClick(widget, Qt::LeftButton);
        return "click " + button->Name();
    }

    std::string Menu() {
        const platform::MenuItem* items[] = {&calc_.form.mnuSimple, &calc_.form.mnuAdvanced,
                                             &calc_.form.mnuHow, &calc_.form.mnuAbout};
        const platform::MenuItem* item = items[Pick(4)];
        calc_.Action(*item)->trigger();
        return "pick " + item->Name();
    }

    // One of the actions the button's accessible interface lists is picked; an empty list would
    // make Pick(0) ask for an empty range.
    std::string AccessibleAction() {
        const platform::Control* button = Pick(buttons_);
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(calc_.Window().WidgetOf(*button));
        const QStringList actions = accessible->actionInterface()->actionNames();
        const QString action = actions[Pick(static_cast<int>(actions.size()))];
        accessible->actionInterface()->doAction(action);
        return action.toStdString() + " " + button->Name() + " (accessibly)";
    }

    std::string AccessibleEdit() {
        static const std::vector<std::string> texts{"0", "5", "-2", "12.5", "", "abc", "1e300"};
        const platform::Control* box = Pick(boxes_);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Box(box));
        QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
        const int length = accessible->textInterface()->characterCount();
        const QString text = QString::fromStdString(Pick(texts));
        // A replace covers the whole text. An insert falls at any position from 0 to length. A
        // delete runs from a random start by 0 to length-from characters. For example, with length
        // 3 and from 1, Pick(3) gives 0 to 2, so the end is 1 to 3 and never passes the text.
        switch (Pick(3)) {
            case 0:
                editable->replaceText(0, length, text);
                return "set " + box->Name() + " to " + text.toStdString() + " (accessibly)";
            case 1: {
                const int at = Pick(length + 1);
                editable->insertText(at, text);
                return "insert " + text.toStdString() + " into " + box->Name() + " (accessibly)";
            }
            default: {
                const int from = Pick(length + 1);
                editable->deleteText(from, from + Pick(length - from + 1));
                return "delete in " + box->Name() + " (accessibly)";
            }
        }
    }

    std::mt19937 random_;
    QtCalc calc_;
    std::vector<const platform::Control*> boxes_;
    std::vector<const platform::Control*> buttons_;
};

// Each seed gets a fresh Walk and a fresh calculator. After every step, both the widgets'
// projection and the calculator's invariants are checked.
TEST(RandomWalk, WidgetsAlwaysShowTheCalculatorsState) {
    for (unsigned seed : {1u, 2u}) {
        Walk walk(seed);
        std::vector<std::string> trail;
        for (int step = 0; step < kSteps; ++step) {
            trail.push_back(walk.Step());
            // Only the last eight steps are kept, enough to trace a failure without growing over
            // thousands of steps.
            if (trail.size() > 8) trail.erase(trail.begin());
            const std::string misdrawn = MisdrawnControl(walk.Calc());
            const std::string broken = testing_support::BrokenInvariant(walk.Calc().form);
            if (!misdrawn.empty() || !broken.empty()) {
                std::string last;
                for (const std::string& action : trail) last += "\n  " + action;
                // FAIL returns from the test, so a failure under seed 1 leaves seed 2 unrun. The
                // two messages are joined because either one may be empty.
                FAIL() << "seed " << seed << ", step " << step << ": " << misdrawn << broken
                       << "\nlast steps:" << last;
            }
        }
    }
}

}  // namespace
