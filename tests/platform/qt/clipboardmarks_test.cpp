// SPDX-License-Identifier: GPL-3.0-or-later
// A number copied from the calculator and pasted back carries what it rests on, as upload and
// Sto carry it: an answer kept from before, or computed from a value read only in part, marks
// whatever is computed from it. Another program gets the plain number, and a text from
// another program that is no number says so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <string>
#include <vector>

#include "qtcalc.h"

namespace {

TEST(Values, MarksTravelThroughTheCalculatorsOwnCopies) {
    const struct {
        const char* what;
        std::vector<std::string> answer;  // driver actions that leave equation one's answer
        const char* copied;
        const char* keys;  // typed after the copy is pasted into First Value
        const char* stale;
        const char* note;
    } cases[] = {
        {"a kept answer 42, then +1",
         {"txtInput1=84", "click optDivide", "txtInput2=2", "txtInput2=0"},
         "42",
         "+1",
         "Cannot divide by zero",
         ""},
        {"a partly read answer 6, then *2",
         {"txtInput1=3x", "click optAdd", "txtInput2=3"},
         "6",
         "*2",
         "",
         "Computed from a value read only in part"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QtCalc calc;
        ASSERT_TRUE(calc.Activate());
        calc.renderer.Dispatch([&] {
            for (const std::string& action : c.answer) calc.driver.Do(action);
        });
        QLineEdit* second = calc.Edit(calc.form.txtInput2);
        second->setFocus();
        QTest::keyClick(second, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), c.copied) << "plain text";
        calc.Type("\x1b");
        QLineEdit* first = calc.Edit(calc.form.txtInput1);
        ASSERT_EQ(QApplication::focusWidget(), first);
        QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(calc.form.txtInput1.Text(), c.copied);
        calc.Type(c.keys);
        EXPECT_EQ(calc.form.lblOutput.Struck(), c.stale);
        EXPECT_EQ(calc.form.lblOutput.Dotted(), c.note);

        // The same number as plain text, from another program, is the plain number.
        QApplication::clipboard()->setText(QString::fromUtf8(c.copied));
        calc.Type("\x1b");
        QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
        calc.Type(c.keys);
        EXPECT_EQ(calc.form.txtInput1.Footnote(), "");
        EXPECT_EQ(calc.form.lblOutput.Struck(), "");
        EXPECT_EQ(calc.form.lblOutput.Dotted(), "");
    }
}

}  // namespace

namespace {

// A text from another program that is no number goes in as "0" and says so in words.
TEST(Values, APastedTextThatIsNoNumberSaysSo) {
    for (const char* pasted : {"(5)", "inf", "nan", "0x10", "\u0663"}) {
        SCOPED_TRACE(pasted);
        QtCalc calc;
        ASSERT_TRUE(calc.Activate());
        QLineEdit* first = calc.Edit(calc.form.txtInput1);
        first->setFocus();
        first->selectAll();
        QApplication::clipboard()->setText(QString::fromUtf8(pasted));
        QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(calc.form.txtInput1.Text(), "0");
        EXPECT_EQ(calc.driver.Read("Refusal"), "txtInput1: Not a number");
    }
}

}  // namespace
