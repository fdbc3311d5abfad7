// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>

#include "invariants.h"
#include "qtcalc.h"

namespace {

// Generous bounds: a handler cascade that is not linear in the text takes minutes here. They
// hold only in the plain Release build; the sanitizers slow every step many times over.
#ifdef QUARNEL_TIME_LIMITS
constexpr bool kTimed = true;
#else
// Without QUARNEL_TIME_LIMITS, the timing checks below still compile but never run.
constexpr bool kTimed = false;
#endif
// The limit is 5 s for one whole paste and 1 s for the slowest single keystroke.
constexpr qint64 kResponsiveMs = 5000;
constexpr qint64 kKeystrokeMs = 1000;

// Selects everything first so the paste replaces the whole text, then pastes with Ctrl+V through
// the widget, as a user would.
void Paste(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}

void ExpectPromisesKept(const QtCalc& calc) {
    // BrokenInvariant gives "" when every invariant of the form holds. Otherwise it returns a
    // description, which appears in the failure message.
    EXPECT_EQ(testing_support::BrokenInvariant(calc.form), "");
}

TEST(Hostile, MegabytePastes) {
    QtCalc calc;
    // The model change goes through Dispatch, so "+" is selected through the same path a user
    // click takes.
    calc.renderer.Dispatch([&] { calc.form.optAdd.UserClick(); });
    const QString digits = QString("1234567890").repeated(100'000);
    const QString letters = QString("abcdefghij").repeated(100'000);
    // Each text is 1,000,000 characters long; the last is 1,000,001 because of its trailing 7.
    // Only the last paste leaves a value the answer reads, which gives the 7 checked after the
    // loop.
    for (const QString& text : {digits, letters, "5" + letters, QString(1'000'000, ' ') + "7"}) {
        QElapsedTimer timer;
        timer.start();
        Paste(calc.Edit(calc.form.txtInput2), text);
        if (kTimed) {
            EXPECT_LT(timer.elapsed(), kResponsiveMs);
        }
        ExpectPromisesKept(calc);
    }
    EXPECT_EQ(calc.form.lblOutput.Caption(), "7");
    // A million-digit First Value is kept whole, but it is too large to compute with, so the
    // answer stays at the previous 7.
    Paste(calc.Edit(calc.form.txtInput1), digits);
    EXPECT_EQ(calc.form.txtInput1.Text().size(), 1'000'000u) << "nothing of what was typed is lost";
    EXPECT_EQ(calc.form.lblOutput.Caption(), "7") << "1234567890... is too large";
    // Sto stores a cell whose caption still has all 1,000,000 characters.
    QTest::mouseClick(calc.Button(calc.form.cmdEnter), Qt::LeftButton);
    EXPECT_EQ(calc.form.lblMem[0][0]->Caption().size(), 1'000'000u);
    // The store cell shows, says and hovers a bounded text; copying gives the whole of it.
    platform::qt::ValueLabel* cell = calc.ValueBox(*calc.form.lblMem[0][0]);
    // What the cell shows, shows as its tooltip and reports to a screen reader is capped at 100
    // characters. The tooltip ends with the full digit count.
    EXPECT_LE(cell->text().size(), 100);
    EXPECT_LE(cell->toolTip().size(), 100);
    EXPECT_LE(QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Name).size(), 100);
    EXPECT_TRUE(cell->toolTip().endsWith("(1,000,000 digits)")) << cell->toolTip().toStdString();
    // CopyWhole puts the full million characters on the clipboard, unlike the capped display.
    cell->CopyWhole();
    EXPECT_EQ(QApplication::clipboard()->text().size(), 1'000'000);
    ExpectPromisesKept(calc);
}

TEST(Hostile, ControlCharactersAndInvalidUtf8) {
    QtCalc calc;
    calc.renderer.Dispatch([&] { calc.form.optMultiply.UserClick(); });
    // This text begins with control characters, so the box refuses it and reads "0". The next
    // paste begins with a tab and 3, and Second Value's paste begins with 4; with "*" selected the
    // answer is 3*4 = 12.
    Paste(calc.Edit(calc.form.txtInput1), QString::fromUtf8("\x01\x02\t3\r\n\x7f\x1b[2J"));
    EXPECT_EQ(calc.form.txtInput1.Text(), "0") << "a control character is no number";
    Paste(calc.Edit(calc.form.txtInput1), QString::fromUtf8("\t3\r\n\x01\x7f\x1b[2J"));
    Paste(calc.Edit(calc.form.txtInput2), QString::fromUtf8("4\xff\xfe\xc3\x28\xed\xa0\x80"));
    ExpectPromisesKept(calc);
    EXPECT_EQ(calc.form.lblOutput.Caption(), "12");
    // Bytes that are no UTF-8 at all, straight into the control, reach the widget as text.
    calc.renderer.Dispatch([&] { calc.form.txtInput3.SetText("\xff\xfe\x80\xc0"); });
    EXPECT_EQ(calc.Edit(calc.form.txtInput3)->text(), "0");
    calc.renderer.Dispatch([&] { calc.form.txtInput3.SetText("9\xff\xfe"); });
    EXPECT_FALSE(calc.Edit(calc.form.txtInput3)->text().isEmpty());
    QTest::mouseClick(calc.Button(calc.form.cmdEnter2), Qt::LeftButton);
    ExpectPromisesKept(calc);
}

TEST(Hostile, NumbersAtTheEdgesOfTheRange) {
    const struct {
        const char* first;
        const char* op;
        const char* second;
        const char* answer;
    } cases[] = {
        {"1e999", "*", "10", "0"},          // too large: the answer keeps "0"
        {"5e999", "+", "5e999", "5E+999"},  // the answer before it stays
        {"1e999", "/", "1e-999", "0"},
        {"1e-999", "*", "1", "1E-999"},
        {"1e-999", "/", "10", "0"},  // too small to show: the answer keeps "0"
        {"1e1000", "-", "1", "0"},   // typed too large
        {"1e999", "-", "1e999", "0"},
        {"9.999999999999994999e999", "+", "0", "9.99999999999999E+999"},
    };
    for (const auto& c : cases) {
        // Each case uses a new calculator, so no answer or memory carries over from the case
        // before.
        QtCalc calc;
        Paste(calc.Edit(calc.form.txtInput1), c.first);
        for (platform::OptionButton* op : {&calc.form.optAdd, &calc.form.optSubtract,
                                           &calc.form.optMultiply, &calc.form.optDivide}) {
            // The operator is found by matching c.op against each option's caption.
            if (op->Caption() == c.op) QTest::mouseClick(calc.Button(*op), Qt::LeftButton);
        }
        Paste(calc.Edit(calc.form.txtInput2), c.second);
        EXPECT_EQ(calc.Value(calc.form.lblOutput), c.answer) << c.first << c.op << c.second;
        // Pressing M+ twice adds the extreme answer into memory twice. The invariants must still
        // hold afterwards.
        QTest::mouseClick(calc.Button(calc.form.cmdMemPlus1), Qt::LeftButton);
        QTest::mouseClick(calc.Button(calc.form.cmdMemPlus1), Qt::LeftButton);
        ExpectPromisesKept(calc);
    }
}

TEST(Hostile, TenThousandKeystrokes) {
    QtCalc calc;
    calc.renderer.Dispatch([&] { calc.form.optDivide.UserClick(); });
    QLineEdit* second = calc.Edit(calc.form.txtInput2);
    second->setFocus();
    // 7,000 characters of the repeated pattern plus 1,000 nines, followed by 2,000 Backspaces,
    // make 10,000 keystrokes.
    const QString keys = QString("7.5-e0 ").repeated(1'000) + QString("9").repeated(1'000);
    qint64 slowest = 0;
    auto press = [&](auto key) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(second, key);
        // Only the slowest keystroke is kept, because a cascade that slows as the text grows shows
        // up at the longest texts.
        slowest = std::max(slowest, timer.elapsed());
    };
    for (const QChar key : keys) press(key.toLatin1());
    for (int i = 0; i < 2'000; ++i) press(Qt::Key_Backspace);
    if (kTimed) {
        EXPECT_LT(slowest, kKeystrokeMs) << "milliseconds for one keystroke";
    }
    // After all the edits, the model's text and the QLineEdit's text must still agree.
    EXPECT_EQ(calc.form.txtInput2.Text(), second->text().toStdString());
    ExpectPromisesKept(calc);
}

// Opens everything, uses every command and exits; the sanitizer build checks that nothing of
// ours is left behind.
TEST(Hostile, EveryCommandThenExit) {
    QtCalc calc;
    calc::FrmCalc& f = calc.form;
    Paste(calc.Edit(f.txtInput1), "6");
    Paste(calc.Edit(f.txtInput2), "7");
    Paste(calc.Edit(f.txtInput3), "2");
    for (platform::Control* control : std::initializer_list<platform::Control*>{
             &f.optMultiply, &f.optDivide2, &f.cmdMemPlus1, &f.cmdMemMinus2, &f.cmdMemPlus2,
             &f.cmdMemMinus1, &f.cmdMemPlus1, &f.cmdEnter, &f.cmdEnter2, &f.cmdEqnClr, &f.cmdEnter,
             &f.optAdd, &f.optSubtract, &f.optAdd2, &f.optSubtract2, &f.optMultiply2, &f.cmdUpload,
             &f.cmdResize}) {
        // Each control is clicked at (3,3), near its top-left corner, rather than at its centre.
        // The invariants are checked after every click.
        QTest::mouseClick(calc.Window().WidgetOf(*control), Qt::LeftButton, {}, QPoint(3, 3));
        ExpectPromisesKept(calc);
    }
    for (auto [box, recall] :
         {std::pair{&f.txtInput1, &f.cmdMemRcl1}, std::pair{&f.txtInput2, &f.cmdMemRcl2},
          std::pair{&f.txtInput3, &f.cmdMemRcl3}}) {
        // Each box is clicked first, then its MR button.
        QTest::mouseClick(calc.Edit(*box), Qt::LeftButton);
        QTest::mouseClick(calc.Button(*recall), Qt::LeftButton);
    }
    QTest::mouseClick(calc.Button(f.cmdMemClr), Qt::LeftButton);
    for (platform::MenuItem* item : {&f.mnuSimple, &f.mnuAdvanced, &f.mnuHow, &f.mnuAbout}) {
        // How to use and About open their own windows here; both are closed below.
        calc.Action(*item)->trigger();
    }
    calc.Window().showMaximized();
    calc.Window().showNormal();
    QTest::mouseClick(calc.Button(f.cmdReset), Qt::LeftButton);
    ExpectPromisesKept(calc);
    // Exit is pressed first. The help window and About are closed after it, and only then is the
    // app checked as ended.
    QTest::mouseClick(calc.Button(f.cmdExit), Qt::LeftButton);
    calc.renderer.WindowOf(calc.driver.help)->close();
    QTest::mouseClick(
        calc.renderer.WindowOf(calc.driver.about)->WidgetOf(calc.driver.about.cmdClose),
        Qt::LeftButton);
    EXPECT_TRUE(calc.driver.app.Ended());
    // Deferred deletes are flushed so objects queued with deleteLater are freed before the test
    // returns, where the sanitizer build can account for them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
