// SPDX-License-Identifier: GPL-3.0-or-later
// What Qt tells a screen reader of the value boxes: a selection a person makes is news, one the
// calculator makes (the lone 0 selected so that a digit replaces it) is not.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

// Qt's own accessibility tests wake the platform's accessibility this way; offscreen, nothing
// else does, and Qt tells no one anything while it sleeps.
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "qtcalc.h"

namespace {

struct Told {
    QAccessible::Event type;
    const QObject* object;
};

// Records every event Qt tells assistive technology, and hands it on.
class ToldEvents {
  public:
    ToldEvents() {
        accessibility_ = QGuiApplicationPrivate::platformIntegration()->accessibility();
        wasActive_ = accessibility_->isActive();
        accessibility_->setActive(true);
        recorder_ = this;
        previous_ = QAccessible::installUpdateHandler(Record);
    }
    ~ToldEvents() {
        QAccessible::installUpdateHandler(previous_);
        recorder_ = nullptr;
        accessibility_->setActive(wasActive_);
    }
    void Clear() { told_.clear(); }
    bool Any(QAccessible::Event type, const QObject* object) const {
        for (const Told& told : told_) {
            if (told.type == type && told.object == object) return true;
        }
        return false;
    }
    // The value boxes' selection or caret moves, as names.
    std::vector<std::string> SelectionMoves(const QtCalc& calc) const {
        std::vector<std::string> moves;
        for (const Told& told : told_) {
            if (told.type != QAccessible::TextSelectionChanged &&
                told.type != QAccessible::TextCaretMoved) {
                continue;
            }
            const platform::Control* control =
                calc.Window().ControlOf(qobject_cast<const QWidget*>(told.object));
            moves.push_back(control != nullptr ? control->Name() : "(another)");
        }
        return moves;
    }

  private:
    static void Record(QAccessibleEvent* event) {
        recorder_->told_.push_back({event->type(), event->object()});
        if (recorder_->previous_ != nullptr) recorder_->previous_(event);
    }
    static inline ToldEvents* recorder_ = nullptr;
    QPlatformAccessibility* accessibility_ = nullptr;
    bool wasActive_ = false;
    QAccessible::UpdateHandler previous_ = nullptr;
    std::vector<Told> told_;
};

struct HeardCalc : QtCalc {
    HeardCalc() { EXPECT_TRUE(Activate()); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

TEST(Accessibility, OnlyASelectionAPersonMakesIsTold) {
    const struct {
        const char* what;
        std::function<void(HeardCalc&)> before;
        std::function<void(HeardCalc&)> act;  // what is heard
        std::vector<std::string> selectionMoves;
        const char* focused;  // the box whose taking focus is told, if one
    } cases[] = {
        {"the operator moves on to Second Value and selects its 0",
         [](HeardCalc& calc) { calc.Type("6"); },
         [](HeardCalc& calc) { calc.Type("*"); },
         {},
         "txtInput2"},
        {"Escape begins anew in First Value with its 0 selected",
         [](HeardCalc& calc) { calc.Type("6*7"); },
         [](HeardCalc& calc) { calc.Type("\x1b"); },
         {},
         "txtInput1"},
        {"a digit after the operator, over Second Value's 0",
         [](HeardCalc& calc) { calc.Type("6*"); },
         [](HeardCalc& calc) { calc.Type("7"); },
         {"txtInput2"},
         nullptr},
        {"Shift+Left selects the digit before the caret",
         [](HeardCalc& calc) { calc.Type("67"); },
         [](HeardCalc& calc) { calc.Key(Qt::Key_Left, Qt::ShiftModifier); },
         {"txtInput1"},
         nullptr},
        {"Tab from First Value into Second Value: its 7, selected, is heard with its name",
         [](HeardCalc& calc) {
             calc.Type("6*7");
             calc.Key(Qt::Key_Backtab);  // back to First Value
         },
         [](HeardCalc& calc) { calc.Key(Qt::Key_Tab); },
         {},
         "txtInput2"},
    };
    for (const auto& [what, before, act, selectionMoves, focused] : cases) {
        HeardCalc calc;
        before(calc);
        ToldEvents told;
        act(calc);
        EXPECT_EQ(told.SelectionMoves(calc), selectionMoves) << what;
        if (focused != nullptr) {
            const QWidget* box = QApplication::focusWidget();
            const platform::Control* control = calc.Window().ControlOf(box);
            ASSERT_NE(control, nullptr) << what;
            EXPECT_EQ(control->Name(), focused) << what;
            EXPECT_TRUE(told.Any(QAccessible::Focus, box)) << what << ": its name and value";
        }
    }
}

}  // namespace
