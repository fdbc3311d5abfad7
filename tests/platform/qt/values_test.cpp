// SPDX-License-Identifier: GPL-3.0-or-later
// Every value on the window is drawn whole or visibly shortened, on one line, inside its box,
// never below the window font; its whole text is in the tooltip, the accessible text and the
// clipboard; and the display never touches the control's caption.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "contrast.h"
#include "invariants.h"
#include "notice.h"
#include "qtcalc.h"
#include "windowlanguage.h"

namespace {

constexpr int kWindowFontPixels = 11;  // 8.25 points

// An equation whose answer is the value.
struct Case {
    const char* first;
    const char* op;  // a caption of the first group
    const char* second;
    const char* value;
};

const Case kCases[] = {
    {"0", "+", "0", "0"},
    {"42", "+", "0", "42"},
    {"1", "/", "3", "0.333333333333333"},
    {"123456", "*", "1000", "123456000"},
    {"-123456789012", "*", "123456789012", "-1.52415787531535E+22"},
    {"1E-300", "+", "0", "1E-300"},
    {"123456789012345", "+", "0", "123456789012345"},
    {"-999999999999999", "+", "0", "-999999999999999"},
};

void Act(QtCalc& calc, const std::string& action) {
    calc.renderer.Dispatch([&] { calc.driver.Do(action); });
}

void Compute(QtCalc& calc, const Case& c) {
    Act(calc, std::string("txtInput1=") + c.first);
    for (platform::OptionButton* op : {&calc.form.optAdd, &calc.form.optSubtract,
                                       &calc.form.optMultiply, &calc.form.optDivide}) {
        if (op->Caption() == c.op) Act(calc, "click " + op->Name());
    }
    Act(calc, std::string("txtInput2=") + c.second);
    Act(calc, "click optAdd2");  // the second answer: the first plus 0
    // M+ shows only over an answer that is not zero; a zero would leave the memory at 0.
    if (calc.form.cmdMemPlus1.Visible()) Act(calc, "click cmdMemPlus1");
}

// What the box draws is the value, or the value with its middle cut out: the sign and first
// digit stay, and so does the whole exponent part, unless the box is too narrow for them
// even with the letters a pixel closer together; then it draws "…", or nothing where not even
// that fits.
void ExpectWholeOrShortened(const QString& drawn, const QString& value, QFont font, int width,
                            const std::string& where) {
    if (drawn == value) return;
    if (drawn.isEmpty()) {
        EXPECT_GT(QFontMetrics(font).horizontalAdvance(QChar(0x2026)), width) << where;
        return;
    }
    const qsizetype cut = drawn.indexOf(QChar(0x2026));
    ASSERT_GE(cut, 0) << where << ": " << drawn.toStdString() << " for " << value.toStdString();
    const QString head = drawn.left(cut), tail = drawn.mid(cut + 1);
    EXPECT_TRUE(value.startsWith(head)) << where;
    const qsizetype sign = value.startsWith('-') ? 1 : 0;
    static const QRegularExpression exponent("[eE][+-]?[0-9]+$");
    const QRegularExpressionMatch match = exponent.match(value);
    const QString wholeExponent = match.hasMatch() ? match.captured() : QString();
    if (head.size() >= sign) {
        EXPECT_EQ(head.left(sign), value.left(sign)) << where << ": the sign stays";
    }
    const QString fewest = value.left(sign + 1) + QChar(0x2026) + wholeExponent;
    font.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    if (head.size() <= sign || tail != wholeExponent) {
        EXPECT_GT(QFontMetrics(font).horizontalAdvance(fewest), width)
            << where << ": " << drawn.toStdString() << " for " << value.toStdString();
    }
}

void ExpectValueShown(const QtCalc& calc, const platform::Label& control, const std::string& at) {
    const std::string where = control.Name() + " " + at;
    platform::qt::ValueLabel* box = calc.ValueBox(control);
    ASSERT_NE(box, nullptr) << where;
    const QString value = QString::fromStdString(control.Caption());
    EXPECT_EQ(box->Value(), value) << where << ": the caption as the calculator holds it";
    // What is drawn, where it is drawn: a hidden value is fitted when it shows.
    if (control.Visible()) {
        ExpectWholeOrShortened(box->text(), value, box->font(), box->TextWidth(), where);
        EXPECT_FALSE(box->wordWrap()) << where;
        EXPECT_FALSE(box->text().contains('\n')) << where;
        EXPECT_GE(box->font().pixelSize(), kWindowFontPixels) << where;
        // Inside the frame and the indent, and left of a neighbour that begins within the box.
        const int drawn = QFontMetrics(box->font()).horizontalAdvance(box->text());
        EXPECT_LE(drawn, box->contentsRect().width() - box->indent()) << where;
        EXPECT_LE(drawn, std::max(box->TextWidth(), 0)) << where;
        EXPECT_GE(box->contentsRect().height(), QFontMetrics(box->font()).height())
            << where << ": a whole line high";
        if (box->Shortened()) {
            EXPECT_TRUE(box->toolTip().contains(value)) << where;
        }
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    ASSERT_NE(accessible, nullptr);
    // Named by what it is, then the whole value ("Answer: 42"); a store cell by its value.
    const QString name = accessible->text(QAccessible::Name);
    EXPECT_TRUE(name == value.trimmed() || name.endsWith(": " + value.trimmed()))
        << where << ": " << name.toStdString();
    ASSERT_NE(accessible->textInterface(), nullptr) << where;
    const int length = accessible->textInterface()->characterCount();
    EXPECT_EQ(accessible->textInterface()->text(0, length), name) << where << ": reviewed as named";
}

TEST(Values, AnswersMemoryAndFirstAnswerAtBothWidths) {
    for (const Case& c : kCases) {
        QtCalc calc;
        Compute(calc, c);
        ASSERT_EQ(calc.form.lblOutput.Caption(), c.value) << c.first << c.op << c.second;
        for (int pass = 0; pass < 2; ++pass) {
            const std::string at = "at width " + std::to_string(calc.form.Width());
            for (const platform::Label* box : {&calc.form.lblOutput, &calc.form.lblOutputb,
                                               &calc.form.lblOutput2, &calc.form.lblMemShow}) {
                ExpectValueShown(calc, *box, at);
            }
            // The other width: the design width, or a window widened as for a large value.
            if (calc.form.Width() > calc::FrmCalc::kStartWidth) {
                Act(calc, "click cmdResize");
            } else {
                calc.renderer.Dispatch([&] { calc.form.SetWidth(7460); });
            }
        }
    }
}

TEST(Values, StoreCellsStayInsideTheirColumns) {
    QtCalc calc;
    for (const Case& c : kCases) {
        for (auto& row : calc.form.lblMem) {
            // Numbers in columns 1, 3 and 5; an operator and "=" between them.
            const char* captions[5] = {c.value, "/", c.value, "=", c.value};
            for (int column = 0; column < 5; ++column) {
                calc.renderer.Dispatch([&] { row[column]->SetCaption(captions[column]); });
            }
            for (platform::Label* cell : row) ExpectValueShown(calc, *cell, c.value);
        }
        // Column 3 of rows a and c reaches into the "=" column: its text stops before it.
        for (auto& row : calc.form.lblMem) {
            platform::qt::ValueLabel* third = calc.ValueBox(*row[2]);
            const int right = third->x() + third->indent() +
                              QFontMetrics(third->font()).horizontalAdvance(third->text());
            EXPECT_LE(right, calc.ValueBox(*row[3])->x()) << row[2]->Name() << " " << c.value;
        }
    }
}

// The window, narrowed, never cuts a value at its edge: at every width, down to where it is out
// of sight, a value shows whole or shortened with "…", in what the window shows of its box.
TEST(Values, ValuesFitTheWindowAtEveryWidth) {
    for (const Case& c : {kCases[1], kCases[3], kCases[4]}) {
        QtCalc calc;
        calc.LiftFloor();
        Compute(calc, c);
        Act(calc, "click cmdEnter");
        QWidget* client = calc.Window().centralWidget();
        std::vector<const platform::Label*> values = {&calc.form.lblOutput, &calc.form.lblOutputb,
                                                      &calc.form.lblOutput2, &calc.form.lblMemShow};
        for (const platform::Label* cell : calc.form.lblMem[0]) values.push_back(cell);
        for (int width = calc.Window().width() + 60; width >= 40; width -= 3) {
            calc.Window().resize(width, calc.Window().height());
            ASSERT_TRUE(QTest::qWaitFor([&] { return client->width() == width; })) << width;
            const std::string at = "at client width " + std::to_string(width);
            for (const platform::Label* value : values) {
                platform::qt::ValueLabel* box = calc.ValueBox(*value);
                if (!box->isVisible()) continue;
                ExpectValueShown(calc, *value, at);
                if (box->text().isEmpty()) continue;  // too little of it shows for even "…"
                const int left = box->mapTo(client, box->contentsRect().topLeft()).x() +
                                 std::max(box->indent(), 0);
                const int drawn = QFontMetrics(box->font()).horizontalAdvance(box->text());
                EXPECT_LE(left + drawn, client->width())
                    << value->Name() << " " << at << ": \"" << box->text().toStdString()
                    << "\" runs past the window's edge";
            }
        }
    }
}

// A line edit drawn as the box draws itself, with another text.
QImage DrawnWithText(QLineEdit* box, const QString& text) {
    QLineEdit probe(box->parentWidget());
    probe.setGeometry(box->geometry());
    probe.setFont(box->font());
    probe.setTextMargins(box->textMargins());
    probe.setAutoFillBackground(box->autoFillBackground());
    probe.setText(text);
    probe.setCursorPosition(0);
    probe.show();
    return probe.grab().toImage();
}

// Which start of `value`, with "…" and any exponent part after it, the box is drawn with, as a
// line edit draws that text itself; "(none)" where it is none of them.
QString DrawnStart(QLineEdit* box, const QString& value) {
    const QImage drawn = box->grab().toImage();
    static const QRegularExpression exponent("[eE][+-]?[0-9]+$");
    const QRegularExpressionMatch match = exponent.match(value);
    QStringList candidates{value};
    for (qsizetype kept = value.size() - 1; kept >= 0; --kept) {
        candidates << value.left(kept) + QChar(0x2026);
        if (match.hasMatch()) candidates << value.left(kept) + QChar(0x2026) + match.captured();
    }
    candidates << QString();
    for (const QString& candidate : candidates) {
        if (DrawnWithText(box, candidate) == drawn) return candidate;
    }
    return "(none)";
}

// A value box that is not being edited shows its number from the first digit, with "…" where
// the box, or the window narrowed past it, cuts it: as a line edit draws that shortened text
// itself. Its text stays whole, for a screen reader too. The box being edited scrolls with its
// caret, as every line edit does.
TEST(Values, AValueBoxNotBeingEditedShowsItsStart) {
    QtCalc calc;
    calc.LiftFloor();
    calc.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
    QLineEdit* first = calc.Edit(calc.form.txtInput1);
    QLineEdit* second = calc.Edit(calc.form.txtInput2);
    QWidget* client = calc.Window().centralWidget();
    const int designWidth = calc.Window().width();
    for (const char* value : {"1234568.5", "-1.52415787531535E+22", "42"}) {
        const QString whole = QString::fromUtf8(value);
        // Typed where focus is, then left by Tab; set by the program where focus is not.
        calc.Window().resize(designWidth, calc.Window().height());
        first->setFocus();
        first->selectAll();
        QTest::keyClick(first, Qt::Key_Delete);
        QTest::keyClicks(first, value);
        ASSERT_EQ(calc.form.txtInput1.Text(), value);
        QTest::keyClick(first, Qt::Key_Tab);
        Act(calc, std::string("txtInput2=") + value);
        calc.Button(calc.form.cmdEnter)->setFocus();
        for (int width = designWidth; width > 0; width -= 4) {
            calc.Window().resize(width, calc.Window().height());
            ASSERT_TRUE(QTest::qWaitFor([&] { return client->width() == width; })) << width;
            for (QLineEdit* box : {first, second}) {
                // (Focus falls back into Second Value as its "Sto" leaves the window.)
                if (!box->isVisible() || box->hasFocus()) continue;
                const std::string where = box->objectName().toStdString() + " at client width " +
                                          std::to_string(width) + ", " + value;
                const QString start = DrawnStart(box, whole);
                ASSERT_NE(start.toStdString(), "(none)") << where;
                // Nothing of it runs past the window's edge.
                const int left = box->mapTo(client, box->contentsRect().topLeft()).x();
                EXPECT_LE(left + QFontMetrics(box->font()).horizontalAdvance(start),
                          client->width())
                    << where << ": " << start.toStdString();
                QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
                ASSERT_NE(accessible, nullptr);
                EXPECT_EQ(accessible->text(QAccessible::Value), whole) << where;
            }
        }
        // Edited, it scrolls with the caret: where the text is wider than the box, its end
        // shows, not its start.
        calc.Window().resize(designWidth, calc.Window().height());
        second->setFocus();
        second->end(false);
        if (DrawnWithText(second, whole) != DrawnWithText(second, whole + "0")) {
            EXPECT_EQ(DrawnStart(second, whole).toStdString(), "(none)") << value;
        }
    }
    // Simple mode's chain carries its answer into First Value while focus stays in Second
    // Value: "1234568.5" shows from its first digit, never as "234568.5".
    Act(calc, "pick mnuSimple");
    first->setFocus();
    first->selectAll();
    QTest::keyClick(first, Qt::Key_Delete);
    for (const char key : std::string("1234567+1.5+")) {
        QTest::keyClick(calc.Window().windowHandle(), key);
    }
    ASSERT_EQ(calc.form.txtInput1.Text(), "1234568.5");
    ASSERT_TRUE(second->hasFocus());
    const QString start = DrawnStart(first, "1234568.5");
    EXPECT_TRUE(start.startsWith("1") && start.endsWith(QChar(0x2026))) << start.toStdString();
}

// The first (or last) column of a line edit's text line, as drawn, with ink in it: a pixel
// unlike the line's background (as just under the line's top) in that column; and whether all
// of that ink lies low in the line, as the dots of "…" do and no digit's does. In pixels of
// the widget; the caret's columns are left out.
struct Ink {
    int column = -1;
    bool low = false;
};
Ink OuterInk(QLineEdit* edit, bool last) {
    const QImage image = edit->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QRect contents = edit->contentsRect();
    const int ascent = QFontMetrics(edit->font()).ascent();
    const int background = int((caret.top() + 2) * scale);
    const int baseline = int((caret.top() + ascent) * scale);
    const int from = int((contents.left() + 2) * scale);
    const int to = int((contents.right() - 1) * scale);
    for (int step = 0; step <= to - from; ++step) {
        const int x = last ? to - step : from + step;
        if (std::abs(x / scale - caret.center().x()) <= 2) continue;
        for (int y = background + 1; y <= baseline + int(2 * scale); ++y) {
            if (image.pixel(x, y) == image.pixel(x, background)) continue;
            return {int(x / scale), y >= baseline - ascent / 3 * scale};
        }
    }
    return {};
}

// The box being edited scrolls with its caret as a line edit does, and where that cuts its
// text a "…" stands at the cut: at its left with the caret at the end (as typing leaves it, and
// as Tab leaves it, all of it selected), at its right after Home.
TEST(Values, AValueBoxBeingEditedMarksWhereItsCaretCutsIt) {
    QtCalc calc;
    calc.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
    QLineEdit* first = calc.Edit(calc.form.txtInput1);
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Delete);
    QTest::keyClicks(first, "1234568.5");
    const struct {
        const char* state;
        std::function<void()> reach;
        bool leftCut;
    } states[] = {
        {"typed", [] {}, true},
        {"Tab away and back",
         [&] {
             QTest::keyClick(first, Qt::Key_Tab);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
         },
         true},
        {"Home", [&] { QTest::keyClick(first, Qt::Key_Home); }, false},
    };
    for (const auto& [state, reach, leftCut] : states) {
        reach();
        ASSERT_TRUE(first->hasFocus()) << state;
        first->grab();  // the caret's place, as last drawn
        const Ink cut = OuterInk(first, !leftCut);
        ASSERT_GE(cut.column, 0) << state;
        EXPECT_TRUE(cut.low) << state << ": a digit cut at column " << cut.column << ", not \"…\"";
        const Ink other = OuterInk(first, leftCut);
        EXPECT_FALSE(other.low) << state << ": \"…\" where nothing is cut";
    }
}

// A pasted megabyte in a store cell (column 3 keeps Third Value as typed) is drawn as a short
// text, and held whole.
TEST(Values, AHugeCaptionIsDrawnShortAndHeldWhole) {
    QtCalc calc;
    const std::string digits(1'000'000, '7');
    calc.renderer.Dispatch([&] { calc.form.lblMem[0][2]->SetCaption(digits); });
    platform::qt::ValueLabel* cell = calc.ValueBox(*calc.form.lblMem[0][2]);
    EXPECT_TRUE(cell->Shortened());
    EXPECT_EQ(cell->Value().size(), 1'000'000);
    EXPECT_LT(cell->text().size(), 20);
}

QString CopyWithKeys(QWidget* widget, QKeyCombination keys) {
    QApplication::clipboard()->setText("before");
    widget->setFocus();
    QTest::keyClick(widget, keys.key(), keys.keyboardModifiers());
    return QApplication::clipboard()->text();
}

TEST(Values, CopyTakesTheWholeValue) {
    QtCalc calc;
    Compute(calc, kCases[4]);  // -1.52415787531535E+22, shortened at the design width
    Act(calc, "click cmdEnter");
    Act(calc, "click cmdResize");
    const std::string before = testing_support::BrokenInvariant(calc.form);
    for (const platform::Label* box :
         {&calc.form.lblOutput, &calc.form.lblOutputb, &calc.form.lblOutput2, &calc.form.lblMemShow,
          calc.form.lblMem[0][0], calc.form.lblMem[0][4]}) {
        const QString value = QString::fromStdString(box->Caption());
        EXPECT_EQ(CopyWithKeys(calc.ValueBox(*box), Qt::CTRL | Qt::Key_C), value) << box->Name();
    }
    EXPECT_TRUE(calc.ValueBox(calc.form.lblOutput)->Shortened());
    EXPECT_EQ(calc.form.lblOutput.Caption(), "-1.52415787531535E+22") << "copying changed it";
    EXPECT_EQ(testing_support::BrokenInvariant(calc.form), before);
}

TEST(Values, ContextMenuCopiesTheWholeValue) {
    QtCalc calc;
    Compute(calc, kCases[2]);
    platform::qt::ValueLabel* answer = calc.ValueBox(calc.form.lblOutput2);
    QApplication::clipboard()->setText("before");
    QStringList items;
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            answer->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(answer, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) items << action->text();
    menu->actions().first()->trigger();
    menu->close();
    EXPECT_EQ(items.value(0), "&Copy");
    EXPECT_TRUE(answer->Shortened());
    EXPECT_EQ(QApplication::clipboard()->text(), "0.333333333333333");
}

// Ctrl+Shift+C copies the answer of the equation that has focus, from a box or an operator.
TEST(Values, KeyboardCopiesTheAnswerOfTheFocusedEquation) {
    QtCalc calc;
    Compute(calc, kCases[4]);
    Act(calc, "txtInput3=2");
    const QKeyCombination keys = Qt::CTRL | Qt::SHIFT | Qt::Key_C;
    calc.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
    EXPECT_EQ(CopyWithKeys(calc.Edit(calc.form.txtInput2), keys), "-1.52415787531535E+22");
    EXPECT_EQ(CopyWithKeys(calc.Button(calc.form.optMultiply), keys), "-1.52415787531535E+22");
    EXPECT_EQ(CopyWithKeys(calc.Edit(calc.form.txtInput3), keys),
              QString::fromStdString(calc.form.lblOutput2.Caption()));
    EXPECT_EQ(calc.Edit(calc.form.txtInput2)->text(), "123456789012") << "nothing typed";
}

// A palette of the given button, window, highlight and highlighted text colours.
QPalette Palette(QColor button, QColor text, QColor highlight, QColor highlightedText) {
    QPalette palette;
    palette.setColor(QPalette::Button, button);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::Window, button);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlightedText);
    return palette;
}

// Light (the style's own), dark (two blues of dark themes) and high contrast.
std::vector<std::pair<std::string, QPalette>> Palettes() {
    return {
        {"light", QApplication::style()->standardPalette()},
        {"dark", Palette(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x2a, 0x82, 0xda), Qt::white)},
        {"Adwaita dark",
         Palette(QColor(0x35, 0x35, 0x35), Qt::white, QColor(0x3a, 0x92, 0xc9), Qt::white)},
        {"high contrast", Palette(Qt::black, Qt::white, QColor(0x1a, 0xeb, 0xff), Qt::black)}};
}

// The selected operator stands out at least 3:1 from the others, in every palette.
TEST(Values, TheSelectedOperatorIsUnmistakable) {
    QtCalc calc;
    Act(calc, "click optMultiply");
    for (const auto& [name, palette] : Palettes()) {
        for (QPushButton* button :
             {calc.Button(calc.form.optMultiply), calc.Button(calc.form.optAdd)}) {
            button->setPalette(palette);
        }
        // As drawn, at the four corners of the face, inside the edges and away from the
        // caption (and from the point where the fill is measured against the face).
        const QImage down = calc.Button(calc.form.optMultiply)->grab().toImage();
        const QImage up = calc.Button(calc.form.optAdd)->grab().toImage();
        const int inset = int(5 * down.devicePixelRatio());
        const int w = down.width(), h = down.height();
        for (const QPoint at : {QPoint(inset, inset), QPoint(w - inset, inset),
                                QPoint(inset, h - inset), QPoint(w - inset, h - inset)}) {
            const QColor downFace = down.pixelColor(at);
            const QColor upFace = up.pixelColor(at);
            EXPECT_GE(platform::qt::ContrastRatio(downFace, upFace), 3.0)
                << name << " at " << at.x() << "," << at.y() << ": "
                << downFace.name().toStdString() << " against " << upFace.name().toStdString();
        }
    }
}

// An operator that is not selected is drawn as the desktop's buttons are, its caption on its
// face, in every palette.
TEST(Values, UnselectedOperatorsAreDrawn) {
    QtCalc calc;
    Act(calc, "click optMultiply");
    for (const auto& [name, palette] : Palettes()) {
        QPushButton* button = calc.Button(calc.form.optAdd);
        button->setPalette(palette);
        const QImage up = button->grab().toImage();
        const int inset = int(5 * up.devicePixelRatio());
        const QColor face = up.pixelColor(inset, inset);
        double caption = 1.0;  // the most that a pixel of the middle stands out from the face
        for (int y = up.height() / 4; y < up.height() * 3 / 4; ++y) {
            for (int x = up.width() / 4; x < up.width() * 3 / 4; ++x) {
                caption = std::max(caption, platform::qt::ContrastRatio(up.pixelColor(x, y), face));
            }
        }
        EXPECT_GE(caption, 3.0) << name << ": the caption on the face";
    }
}

// Whatever frame the desktop reports (offscreen: none), the client shows what the design
// shows: in Simple mode nothing of equation two, in Advanced mode everything down to the store.
TEST(Values, ModesShowTheirControlsAtEveryScale) {
    QtCalc calc;
    QWidget* client = calc.Window().centralWidget();
    auto seen = [&](const platform::Control& control) {
        QWidget* widget = calc.Window().WidgetOf(control);
        const QRect area(widget->mapTo(client, QPoint(0, 0)), widget->size());
        return area.intersected(client->rect());
    };
    Act(calc, "pick mnuSimple");
    for (const auto& control : calc.form.Controls()) {
        if (control->Container() == nullptr && control->Top() >= 1800) {
            EXPECT_TRUE(seen(*control).isEmpty()) << control->Name() << " shows in Simple mode";
        }
    }
    Act(calc, "pick mnuAdvanced");
    for (const auto& control : calc.form.Controls()) {
        if (control->Container() == nullptr && control->Left() + control->Width() <= 5640) {
            EXPECT_EQ(seen(*control).size(), calc.Window().WidgetOf(*control)->size())
                << control->Name() << " is cut in Advanced mode";
        }
    }
}

}  // namespace

namespace {

// The window may close while a value's menu is open (a logout, a quit from elsewhere): the
// menu goes with it, and nothing is used after it is gone.
TEST(Values, WindowClosesWhileTheContextMenuIsOpen) {
    QtCalc calc;
    QPointer<platform::qt::FormWindow> window = &calc.Window();
    platform::qt::ValueLabel* answer = calc.ValueBox(calc.form.lblOutput);
    bool closedWhileOpen = false;
    QTimer::singleShot(0, [&] {
        closedWhileOpen = QApplication::activePopupWidget() != nullptr;
        window->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            answer->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(answer, &event);
    QPointer<QWidget> menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    QTest::qWait(20);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(closedWhileOpen);
    EXPECT_EQ(calc.driver.Read("frmCalc.Loaded"), "0");
    EXPECT_TRUE(window.isNull()) << "the closed window is deleted";
    EXPECT_TRUE(menu.isNull()) << "and its menu with it";
}

}  // namespace

namespace {

// Keyboard focus on an operator shows on all four edges, at least 3:1 against what it is drawn
// on, selected or not, in every palette; as drawn, with the
// neighbouring buttons over the edges.
TEST(Values, FocusOnAnOperatorIsAlwaysVisible) {
    QtCalc calc;
    calc.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
    Act(calc, "click optMultiply");
    for (const auto& [name, palette] : Palettes()) {
        calc.Window().setPalette(palette);
        for (const platform::OptionButton* option : {&calc.form.optMultiply, &calc.form.optAdd}) {
            QPushButton* button = calc.Button(*option);
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button->hasFocus());
            const QImage drawn = button->parentWidget()->grab(button->geometry()).toImage();
            // In pixels of the button (the image has the screen's scale).
            auto pixel = [&](double x, double y) {
                const double scale = drawn.devicePixelRatio();
                return drawn.pixelColor(int(x * scale), int(y * scale));
            };
            const double w = button->width(), h = button->height();
            const std::string where = name + ", " + option->Name();
            // Each edge of the mark against the face just inside it, away from the caption.
            const struct {
                QPointF mark;
                QPointF inside;
            } edges[] = {{{3.5, h * 0.8}, {7.5, h * 0.8}},
                         {{w - 3.5, h * 0.8}, {w - 7.5, h * 0.8}},
                         {{w * 0.2, 3.5}, {w * 0.2, 7.5}},
                         {{w * 0.2, h - 3.5}, {w * 0.2, h - 7.5}}};
            for (const auto& edge : edges) {
                const QColor mark = pixel(edge.mark.x(), edge.mark.y());
                const QColor under = pixel(edge.inside.x(), edge.inside.y());
                EXPECT_GE(platform::qt::ContrastRatio(mark, under), 3.0)
                    << where << " at " << edge.mark.x() << "," << edge.mark.y() << ": "
                    << mark.name().toStdString() << " on " << under.name().toStdString();
            }
        }
    }
}

}  // namespace

namespace {

// An answer its equation does not have keeps its text, drawn marked (italic, in a dashed
// outline of the text's colour) and legible, with why in its tooltip and description; the
// mark goes with the next answer.
TEST(Values, AKeptAnswerIsMarkedAsNotCurrent) {
    QtCalc calc;
    for (const char* action : {"txtInput1=10", "click optDivide", "txtInput2=5"}) Act(calc, action);
    platform::qt::ValueLabel* answer = calc.ValueBox(calc.form.lblOutput);
    const QImage current = answer->grab().toImage();
    EXPECT_FALSE(answer->font().italic());
    EXPECT_FALSE(answer->font().strikeOut());

    Act(calc, "txtInput2=");
    ASSERT_EQ(calc.form.lblOutput.Caption(), "2");
    EXPECT_TRUE(answer->font().italic());
    EXPECT_TRUE(answer->font().strikeOut()) << "struck through";
    EXPECT_TRUE(answer->toolTip().contains("Cannot divide by zero"));
    EXPECT_EQ(answer->accessibleDescription(), "Answer: Cannot divide by zero");
    EXPECT_TRUE(calc.ValueBox(calc.form.lblOutputb)->font().italic()) << "First Answer too";

    for (auto [name, palette] : Palettes()) {
        palette.setColor(QPalette::WindowText, palette.color(QPalette::ButtonText));
        answer->setPalette(palette);
        const QImage stale = answer->grab().toImage();
        // The outline: dashes down its left edge in the text's colour (in device pixels).
        const qreal scale = stale.devicePixelRatio();
        const QRect logical = answer->contentsRect().adjusted(1, 1, -2, -2);
        const QRect inside(QPoint(int(logical.left() * scale), int(logical.top() * scale)),
                           QPoint(int(logical.right() * scale), int(logical.bottom() * scale)));
        const QColor text = palette.color(QPalette::WindowText);
        int outline = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (stale.pixelColor(inside.left(), y) == text) ++outline;
        }
        EXPECT_GT(outline, inside.height() / 3) << name;
        // The text as drawn: its strongest pixel against the face beside the outline.
        const QColor face = stale.pixelColor(inside.right() - 3, inside.bottom() - 3);
        double strongest = 1;
        for (int y = inside.top() + 2; y < inside.bottom() - 2; ++y) {
            for (int x = inside.left() + 2; x < inside.right() - 2; ++x) {
                strongest =
                    std::max(strongest, platform::qt::ContrastRatio(stale.pixelColor(x, y), face));
            }
        }
        EXPECT_GE(strongest, 4.5) << name;
    }
    answer->setPalette(QPalette());

    Act(calc, "txtInput2=4");
    EXPECT_FALSE(answer->font().italic());
    EXPECT_FALSE(answer->toolTip().contains("Cannot divide by zero"));
    EXPECT_EQ(answer->accessibleDescription(), "Answer");
    EXPECT_EQ(answer->grab().toImage().size(), current.size());
}

}  // namespace

namespace {

// A value read only in part shows what it reads as, under its text, and says it; the answer
// computed from it is marked and says so. Mended, both marks go.
TEST(Values, AValueReadInPartSaysSo) {
    QtCalc calc;
    QLineEdit* second = calc.Edit(calc.form.txtInput2);
    QLabel* reading = nullptr;
    for (QLabel* child : second->findChildren<QLabel*>()) reading = child;
    ASSERT_NE(reading, nullptr);
    EXPECT_FALSE(reading->isVisible());
    calc.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
    for (const char key : std::string("80*12.5%")) {
        QTest::keyClick(calc.Window().windowHandle(), key);
    }
    EXPECT_TRUE(reading->isVisible());
    EXPECT_EQ(reading->text(), "= 12.5");
    EXPECT_TRUE(second->rect().contains(reading->geometry())) << "inside the box";
    EXPECT_GE(QFontInfo(reading->font()).pixelSize(), QFontInfo(calc.Window().font()).pixelSize())
        << "legible";
    EXPECT_TRUE(QFontInfo(reading->font()).italic()) << "told apart from the typed text";
    EXPECT_TRUE(second->accessibleDescription().endsWith("Read as 12.5"))
        << second->accessibleDescription().toStdString();
    QWidget* answer = calc.ValueBox(calc.form.lblOutput);
    EXPECT_EQ(calc.Value(calc.form.lblOutput), "1000");
    EXPECT_TRUE(answer->accessibleDescription().endsWith("Computed from a value read only in part"))
        << answer->accessibleDescription().toStdString();
    EXPECT_TRUE(answer->toolTip().contains("read only in part"));
    QTest::keyClick(calc.Window().windowHandle(), Qt::Key_Backspace);
    EXPECT_FALSE(reading->isVisible());
    EXPECT_FALSE(second->accessibleDescription().contains("Read as"));
    EXPECT_FALSE(answer->accessibleDescription().contains("read only in part"));
}

// Nothing covers what a value reads as: where the box's MR button stands over its foot, the
// reading moves over the text.
TEST(Values, NothingCoversAValuesReading) {
    QtCalc calc;
    calc.Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
    for (const char key : std::string("12.5%*2")) {
        QTest::keyClick(calc.Window().windowHandle(), key);
    }
    QTest::mouseClick(calc.Button(calc.form.cmdMemPlus1), Qt::LeftButton);
    QLineEdit* first = calc.Edit(calc.form.txtInput1);
    QTest::mouseClick(first, Qt::LeftButton);
    QPushButton* recall = calc.Button(calc.form.cmdMemRcl1);
    ASSERT_TRUE(recall->isVisible()) << "MR offered over First Value";
    QLabel* reading = nullptr;
    for (QLabel* child : first->findChildren<QLabel*>()) reading = child;
    ASSERT_NE(reading, nullptr);
    ASSERT_TRUE(reading->isVisible());
    const QRect drawn(reading->mapTo(first->parentWidget(), QPoint(0, 0)), reading->size());
    EXPECT_FALSE(drawn.intersects(recall->geometry())) << "MR covers the reading";
    EXPECT_TRUE(first->rect().contains(reading->geometry())) << "inside the box";
    // MR gone, the reading goes back under the text.
    QTest::keyClick(first, Qt::Key_End);
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClick(first, '%');
    if (!recall->isVisible()) {
        EXPECT_GT(reading->y(), first->height() / 2) << "under the text";
    }
}

}  // namespace

namespace {

QLabel* ReadingOf(QLineEdit* box) {
    QLabel* reading = nullptr;
    for (QLabel* child : box->findChildren<QLabel*>()) reading = child;
    return reading;
}

// A number carried from a value read only in part shows that mark as a reading shows ("5x*2"
// gives 10; "+1+" moves it up into First Value), whole and inside the box in every language;
// edited, the mark goes.
TEST(Values, ACarriedMarkShowsAsAReadingDoes) {
    for (const char* locale : {"en_US", "de_DE", "fr_FR", "es_ES"}) {
        SCOPED_TRACE(locale);
        const WindowLanguage language(locale);
        QtCalc calc;
        calc.Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
        calc.Type("5x*2+1+");
        ASSERT_EQ(calc.form.txtInput1.Text(), "10");
        QLineEdit* first = calc.Edit(calc.form.txtInput1);
        QLabel* reading = ReadingOf(first);
        ASSERT_NE(reading, nullptr);
        const QString mark = QCoreApplication::translate("frmCalc", "read in part");
        if (std::string(locale) != "en_US") {
            EXPECT_NE(mark, "read in part") << "translated";
        }
        EXPECT_TRUE(reading->isVisible());
        EXPECT_EQ(reading->text(), mark) << "whole";
        EXPECT_LE(reading->fontMetrics().horizontalAdvance(mark), reading->width()) << "fits";
        EXPECT_TRUE(first->rect().contains(reading->geometry())) << "inside the box";
        EXPECT_TRUE(QFontInfo(reading->font()).italic());
        EXPECT_TRUE(first->accessibleDescription().endsWith(mark))
            << first->accessibleDescription().toStdString();
        EXPECT_TRUE(calc.ValueBox(calc.form.lblOutput)
                        ->accessibleDescription()
                        .endsWith(QCoreApplication::translate(
                            "frmCalc", "Computed from a value read only in part")));
        QTest::mouseClick(first, Qt::LeftButton);
        calc.Type("3");
        EXPECT_EQ(calc.form.txtInput1.Text(), "103");
        EXPECT_FALSE(reading->isVisible());
        EXPECT_FALSE(first->accessibleDescription().contains(mark));
    }
}

// A refused key is said in words beside the box it was typed in, wholly within the window and
// clear of the box, and to a screen reader; the next key takes the words away. Under equation
// one of the full window and in Simple mode's short one, in every language.
TEST(Values, ARefusalIsSaidBesideTheBox) {
    const struct {
        bool simple;
        const char* keys;
        const char* words;
    } cases[] = {
        {false, "6*7+5x*", "Only part of this value is read: mend it first"},
        {true, "8/0/", "Cannot divide by zero"},
    };
    for (const char* locale : {"en_US", "de_DE", "fr_FR", "es_ES"}) {
        const WindowLanguage language(locale);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(locale) + " " + c.keys);
            QtCalc calc;
            if (c.simple) calc.Action(calc.form.mnuSimple)->trigger();
            calc.Window().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&calc.Window()));
            std::vector<QString> heard;
            const auto listening = QObject::connect(
                calc.Window().NewsAnnouncer()->Notice(), &platform::qt::Notice::Said,
                [&heard](const QString& news) { heard.push_back(news); });
            calc.Type(c.keys);
            QObject::disconnect(listening);
            QWidget* client = calc.Window().centralWidget();
            auto* note = client->findChild<QLabel*>("refusal");
            ASSERT_NE(note, nullptr);
            const QString words = QCoreApplication::translate("frmCalc", c.words);
            if (std::string(locale) != "en_US") {
                EXPECT_NE(words, c.words) << "translated";
            }
            ASSERT_TRUE(note->isVisible());
            EXPECT_EQ(note->text(), words);
            EXPECT_TRUE(client->rect().contains(note->geometry())) << "within the window";
            EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "every line shown";
            QWidget* box = QApplication::focusWidget();
            ASSERT_NE(box, nullptr);
            const QRect boxArea(box->mapTo(client, QPoint(0, 0)), box->size());
            EXPECT_FALSE(note->geometry().intersects(boxArea)) << "clear of the box";
            EXPECT_GE(QFontInfo(note->font()).pixelSize(), kWindowFontPixels);
            ASSERT_FALSE(heard.empty());
            EXPECT_EQ(heard.back(), words) << "said to a screen reader";
            calc.Type("4");
            EXPECT_TRUE(note->isVisible()) << "held with the next key";
            EXPECT_EQ(note->text(), words);
            calc.Type("\b");
            EXPECT_FALSE(note->isVisible()) << "gone with Backspace";
        }
    }
}

// What the window shows now, as its backing store holds it after the repaints that were due.
QImage Shown(QWidget& window) {
    QApplication::processEvents();
    QPaintDevice* device = window.backingStore()->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return {};
    return *static_cast<QImage*>(device);
}

// A value's box is framed all round as a sunken panel (dark above and at the left, light below
// and at the right), its text laid out at the top, above the buttons drawn over its foot.
TEST(Values, AnAnswersBoxIsFramedAllRound) {
    QtCalc calc;
    for (const char* action : {"txtInput1=10", "click optDivide", "txtInput2=4"}) Act(calc, action);
    platform::qt::ValueLabel* answer = calc.ValueBox(calc.form.lblOutput);
    ASSERT_TRUE(calc.form.cmdMemPlus1.Visible());
    const QImage drawn = answer->grab().toImage();
    const qreal scale = drawn.devicePixelRatio();
    const QRgb dark = answer->palette().color(QPalette::Dark).rgb();
    const QRgb light = answer->palette().color(QPalette::Light).rgb();
    auto at = [&](int x, int y) { return drawn.pixel(int(x * scale), int(y * scale)); };
    const int right = answer->width() - 1, bottom = answer->height() - 1;
    // The corners, where the edges meet, are left to the style.
    for (int y = 1; y < bottom - 1; ++y) {
        EXPECT_EQ(at(0, y), dark) << "left, at " << y;
        EXPECT_EQ(at(right, y), light) << "right, at " << y;
    }
    for (int x = 1; x < right - 1; ++x) {
        EXPECT_EQ(at(x, 0), dark) << "top, at " << x;
        EXPECT_EQ(at(x, bottom), light) << "bottom, at " << x;
    }
    const QRect text = answer->contentsRect();
    EXPECT_LE(text.bottom(),
              calc.Button(calc.form.cmdMemPlus1)->geometry().top() - answer->geometry().top())
        << "above the buttons";
}

// Typing repaints only what changed, and what it leaves on the window is the window drawn
// afresh: a new answer repaints its line of text, a mark that comes or goes all of its box,
// under the M+ and M- buttons too.
TEST(Values, TypingLeavesTheWindowAsDrawnAfresh) {
    QtCalc calc;
    QWidget& window = calc.Window();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const int flashTime = QApplication::cursorFlashTime();
    QApplication::setCursorFlashTime(0);  // a caret that blinks may be drawn in either phase
    // The answer read in part (a dotted line under it) while it changes, kept from before
    // (struck through, in a dashed outline) and current again; the mark gone; a long answer.
    const std::vector<std::pair<std::string, Qt::Key>> steps = {
        {"10a/5", Qt::Key_unknown}, {"0", Qt::Key_unknown}, {"", Qt::Key_Backspace},
        {"", Qt::Key_Backspace},    {"4", Qt::Key_unknown}, {"", Qt::Key_Backtab},
        {"8", Qt::Key_unknown},     {"", Qt::Key_Tab},      {"1234567", Qt::Key_unknown},
    };
    std::string typed;
    for (const auto& [keys, key] : steps) {
        for (const char c : keys) QTest::keyClick(window.windowHandle(), c);
        if (key != Qt::Key_unknown) QTest::keyClick(window.windowHandle(), key);
        typed += keys + (key != Qt::Key_unknown ? QKeySequence(key).toString().toStdString() : "");
        const QImage shown = Shown(window);
        ASSERT_FALSE(shown.isNull()) << "a backing store drawn in memory";
        const QImage afresh = window.grab().toImage().convertToFormat(shown.format());
        EXPECT_EQ(shown.copy(afresh.rect()), afresh) << "after " << typed;
    }
    EXPECT_EQ(calc.form.txtInput1.Text(), "8");
    EXPECT_EQ(calc.form.txtInput2.Text(), "1234567");
    EXPECT_TRUE(calc.form.cmdMemPlus1.Visible()) << "the buttons over the answer were there";
    QApplication::setCursorFlashTime(flashTime);
}

}  // namespace
