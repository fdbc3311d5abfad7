// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo on the real widgets: the keys in a value box being typed in, and its menu,
// take back the calculator's steps, not the line edit's own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "qtcalc.h"

namespace {

struct ActiveCalc : QtCalc {
    ActiveCalc() { EXPECT_TRUE(Activate()); }
    QLineEdit* FocusedEdit() const { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
};

// The Undo or Redo of the focused box's own menu, run, and the menu closed.
void PickFromBoxMenu(QLineEdit* edit, const char* words) {
    ASSERT_NE(edit, nullptr);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QString said = QCoreApplication::translate("QLineEdit", words);
    QAction* picked = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text() == said || action->text().startsWith(said + '\t')) picked = action;
    }
    ASSERT_NE(picked, nullptr) << words;
    EXPECT_TRUE(picked->isEnabled()) << words;
    picked->trigger();
    menu->close();
}

TEST(UndoKeys, KeysInAValueBoxRunTheCalculatorsUndo) {
    ActiveCalc calc;
    calc.Type("6*7");
    ASSERT_EQ(calc.FocusedEdit(), calc.Widget<QLineEdit>(calc.form.txtInput2));
    calc.Key(Qt::Key_Z, Qt::ControlModifier);  // the run "7"
    EXPECT_EQ(calc.form.txtInput2.Text(), "0");
    EXPECT_EQ(calc.Widget<QLineEdit>(calc.form.txtInput2)->text(), "0");
    EXPECT_EQ(calc.form.SaidWords(), "Undone: %1");
    EXPECT_EQ(calc.form.SaidArgument().source, "Typing");
    calc.Key(Qt::Key_Z, Qt::ControlModifier);  // "*": back in First Value, after its "6"
    EXPECT_FALSE(calc.form.optMultiply.Value());
    EXPECT_EQ(calc.FocusedEdit(), calc.Widget<QLineEdit>(calc.form.txtInput1));
    EXPECT_EQ(calc.FocusedEdit()->cursorPosition(), 1);
    calc.Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(calc.form.optMultiply.Value());
    calc.Key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(calc.form.txtInput2.Text(), "7");
    EXPECT_EQ(calc.Widget<QLineEdit>(calc.form.txtInput2)->text(), "7");
    EXPECT_EQ(calc.form.lblOutput.Caption(), "42");
    EXPECT_EQ(calc.form.SaidWords(), "Redone: %1");
}

// A selection made with the mouse reaches the calculator only with the next key; undoing that
// key gives it back.
TEST(UndoKeys, UndoGivesBackASelectionMadeWithTheMouse) {
    ActiveCalc calc;
    calc.Type("123");
    QLineEdit* edit = calc.FocusedEdit();
    ASSERT_NE(edit, nullptr);
    edit->setSelection(1, 2);  // "23", as a drag selects it
    calc.Type("*");
    calc.Key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(calc.FocusedEdit(), edit);
    EXPECT_EQ(edit->text(), "123");
    EXPECT_EQ(edit->selectionStart(), 1);
    EXPECT_EQ(edit->selectedText(), "23");
}

TEST(UndoKeys, TheBoxMenuRunsTheCalculatorsUndo) {
    ActiveCalc calc;
    calc.Type("6*7");
    PickFromBoxMenu(calc.FocusedEdit(), "&Undo");
    EXPECT_EQ(calc.form.txtInput2.Text(), "0");
    EXPECT_EQ(calc.form.lblOutput.Caption(), "0");
    PickFromBoxMenu(calc.Widget<QLineEdit>(calc.form.txtInput2), "&Undo");
    EXPECT_FALSE(calc.form.optMultiply.Value());
    PickFromBoxMenu(calc.Widget<QLineEdit>(calc.form.txtInput1), "&Redo");
    EXPECT_TRUE(calc.form.optMultiply.Value());
    EXPECT_EQ(calc.form.SaidWords(), "Redone: %1");
    EXPECT_EQ(calc.form.SaidArgument().source, "Times");
}

}  // namespace
