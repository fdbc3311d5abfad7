// SPDX-License-Identifier: GPL-3.0-or-later
// The renderer's rules that are plain arithmetic: what covers a label, what a window's frame
// counts as, where a window opens over its owner, and how a value is fitted into
// a width.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QString>
#include <QTextBoundaryFinder>
#include <string>

#include "commandbutton.h"
#include "contrast.h"
#include "coverage.h"
#include "form.h"
#include "frame.h"
#include "image.h"
#include "label.h"
#include "pastednumber.h"
#include "placement.h"
#include "spokenvalue.h"
#include "textbox.h"
#include "textfit.h"
#include "windowframe.h"

namespace platform::qt {
namespace {

// A label of 1000 x 600 twips at the origin, and what lies over or beside it.
class Coverage : public ::testing::Test {
  protected:
    Application app;
    Form form{app, "frmTest", "Test", {0, 0, 6000, 6000}, BorderStyle::Sizable};
    Label& earlier = form.Add<Label>("earlier", Place{0, 100, 1000, 255}, "");
    Label& label = form.Add<Label>("label", Place{0, 0, 1000, 600}, "");
};

TEST_F(Coverage, WhatIsDrawnOverALabelShortensItsText) {
    struct Case {
        const char* what;
        Place place;
        Kind kind;
        int height;  // uncovered, in twips
        int width;   // on those lines, a gap short of a neighbour; -1: the label's own
    };
    const Case cases[] = {
        {"nothing more", {0, 2000, 100, 100}, Kind::Label, 600, -1},
        {"a button over its lower part", {200, 300, 300, 300}, Kind::CommandButton, 300, -1},
        {"a box over its lower part", {0, 450, 300, 300}, Kind::TextBox, 450, -1},
        {"a label described later", {100, 400, 300, 300}, Kind::Label, 400, -1},
        {"a label beside its lines", {600, 0, 300, 300}, Kind::Label, 600, 555},
        {"a button right after it", {1000, 300, 300, 300}, Kind::CommandButton, 600, 955},
        {"a button a gap after it", {1045, 300, 300, 300}, Kind::CommandButton, 600, -1},
        {"a button from its top", {700, 0, 300, 300}, Kind::CommandButton, 600, 655},
        {"a frame below it", {0, 600, 300, 300}, Kind::Frame, 600, -1},
    };
    // The label described earlier overlaps too, but is drawn under it.
    for (const Case& c : cases) {
        Form& f = form;
        Control* added = nullptr;
        const std::string name = std::string("other ") + c.what;
        switch (c.kind) {
            case Kind::CommandButton:
                added = &f.Add<CommandButton>(name, c.place, "");
                break;
            case Kind::TextBox:
                added = &f.Add<TextBox>(name, c.place, "");
                break;
            case Kind::Frame:
                added = &f.Add<Frame>(name, c.place);
                break;
            default:
                added = &f.Add<Label>(name, c.place, "");
        }
        const int height = UncoveredHeight(label, form);
        EXPECT_EQ(height, c.height) << c.what;
        EXPECT_EQ(UncoveredWidth(label, height, form), c.width) << c.what;
        added->SetLeft(9000);  // out of the way of the next case
    }
}

TEST_F(Coverage, AControlInAFrameCoversOnlyWhatIsInThatFrame) {
    Frame& frame = form.Add<Frame>("frame", Place{0, 0, 2000, 2000});
    form.Add<CommandButton>("inFrame", Place{0, 300, 300, 300}, "", &frame);
    EXPECT_EQ(UncoveredHeight(label, form), 600);
}

TEST(WindowFrame, TheFrameAnOuterSizeCounts) {
    struct Case {
        const char* what;
        std::optional<QSize> real;
        double scale;
        bool wayland;
        QSize counted;
    };
    const Case cases[] = {
        {"not shown yet", std::nullopt, 1.0, false, kNominalFrame},
        {"a window manager's frame at 1x", QSize(8, 30), 1.0, false, QSize(8, 30)},
        {"no title bar at 1x", QSize(0, 0), 1.0, false, kNominalFrame},
        {"a thin frame at 1x", QSize(2, 2), 1.0, false, kNominalFrame},
        {"a frame in device pixels at 2x", QSize(4, 50), 2.0, false, kNominalFrame},
        {"a frame in device pixels at 1.5x", QSize(3, 38), 1.5, false, kNominalFrame},
        {"Qt's own decorations at 2x", QSize(10, 37), 2.0, true, QSize(10, 37)},
        {"a compositor that says nothing", QSize(0, 0), 2.0, true, kNominalFrame},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountedFrame(c.real, c.scale, c.wayland), c.counted) << c.what;
    }
}

// How to use (319 x 391 with its frame at 1x) beside the calculator (384 x 311), on a screen
// whose available area ends above a 24-pixel panel: 1600 x 1200 at 1x, and at 2x (800 x 600).
TEST(Placement, AWindowOpensBesideItsOwnerWithinTheAvailableArea) {
    const QRect wide(0, 0, 1600, 1176);
    const QRect narrow(0, 0, 800, 576);
    const QSize help(319, 391);
    struct Case {
        const char* what;
        QRect available;
        QRect owner;
        QSize frame;
        QPoint at;
    };
    const Case cases[] = {
        {"at its owner's right, tops level", wide, QRect(100, 100, 384, 311), help,
         QPoint(484, 100)},
        {"no room at the right: at its left", wide, QRect(1200, 100, 384, 311), help,
         QPoint(881, 100)},
        {"room on neither side: the side with more, within the area", narrow,
         QRect(100, 100, 384, 311), help, QPoint(481, 100)},
        {"more room at the left: there, within the area", narrow, QRect(300, 100, 384, 311), help,
         QPoint(0, 100)},
        {"owner low: moved up to the bottom edge", wide, QRect(100, 900, 384, 311), help,
         QPoint(484, 785)},
        {"owner above the top: moved down", wide, QRect(100, -300, 384, 311), help, QPoint(484, 0)},
        {"owner beyond the left: at its right", wide, QRect(-300, 100, 384, 311), help,
         QPoint(84, 100)},
        {"taller than the area: its title bar on it", narrow, QRect(100, 300, 384, 311),
         QSize(319, 700), QPoint(481, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlacedFrame(c.frame, c.owner, c.available), c.at) << c.what;
    }
}

// Fitting any text into a width: it fits, or is visibly shortened and still fits; the cut
// splits no character; and a megabyte costs no more than a line.
class Fitting : public ::testing::Test {
  protected:
    Fitting() { font.setPixelSize(11); }

    void ExpectFitted(const QString& value, int width, const std::string& what) {
        const FittedValue fitted = FitValue(value, font, 11, width);
        const QFontMetrics metrics(fitted.font);
        const QString where = QString::fromStdString(what) + " in " + QString::number(width);
        EXPECT_LE(metrics.horizontalAdvance(fitted.text), width) << where.toStdString();
        EXPECT_EQ(fitted.shortened, fitted.text != value) << what;
        if (fitted.shortened) {
            const bool noRoomForAnEllipsis =
                QFontMetrics(fitted.font).horizontalAdvance(QChar(0x2026)) > width;
            EXPECT_TRUE(noRoomForAnEllipsis ? fitted.text.isEmpty()
                                            : fitted.text.contains(QChar(0x2026)))
                << what << " in " << width << ": \"" << fitted.text.toStdString() << '"';
        }
        EXPECT_LE(fitted.text.size(), width) << what << ": no more characters than pixels";
        if (value.isEmpty()) return;
        // Every piece kept between the ellipses starts and ends on a character boundary.
        qsizetype from = 0;
        for (const QString& piece : fitted.text.split(QChar(0x2026))) {
            const qsizetype at = value.indexOf(piece, from);
            ASSERT_GE(at, 0) << what << ": " << piece.toStdString() << " is not from the value";
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, value);
            finder.setPosition(at);
            EXPECT_TRUE(finder.isAtBoundary()) << what << ": cut before " << at;
            finder.setPosition(at + piece.size());
            EXPECT_TRUE(finder.isAtBoundary()) << what << ": cut at " << at + piece.size();
            from = at + piece.size();
        }
    }

    QFont font{"DejaVu Sans"};
};

TEST_F(Fitting, AnyTextFitsItsRoomOrIsVisiblyShortened) {
    const QString megabyte = "1E+" + QString(1000000, '0') + "1";
    const QString emoji = QString::fromUtf8("\U0001F600");
    const QString marked = QString::fromUtf8("e\u0301");  // e with a combining acute
    struct Case {
        std::string what;
        QString value;
    };
    const Case cases[] = {
        {"the empty text", ""},
        {"a blank store cell", " "},
        {"a short answer", "42"},
        {"a long answer", "-1.52415787531535E+22"},
        {"an exponent part wider than the room", "3e00000000000000000000001"},
        {"a megabyte of exponent", megabyte},
        {"a megabyte of digits", QString(1000000, '7')},
        {"\"1e\" and a million digits", "1e" + QString(1000000, '9')},
        {"surrogate pairs", "1" + emoji.repeated(40)},
        {"combining marks", marked.repeated(40)},
        {"a sign and surrogate pairs", "-" + emoji.repeated(40) + "e5"},
    };
    for (const Case& c : cases) {
        for (const int width : {5, 17, 40, 73, 120}) ExpectFitted(c.value, width, c.what);
    }
}

TEST_F(Fitting, WhatGivesWayFirst) {
    const QFontMetrics metrics(font);
    const QString wide = "-1.52415787531535E+22";
    // The middle digits go first, the exponent part stays whole.
    const QString middle =
        ShortenValue(wide, metrics, metrics.horizontalAdvance("-1.52…E+22"), true);
    EXPECT_TRUE(middle.startsWith("-1.5")) << middle.toStdString();
    EXPECT_TRUE(middle.endsWith(QString::fromUtf8("…E+22"))) << middle.toStdString();
    // Where even one digit and the exponent part do not fit, the exponent's digits go too.
    const QString exponent = "3e00000000000000000000001";
    const QString tight = FitValue(exponent, font, 11, 40).text;
    EXPECT_TRUE(tight.startsWith(QString::fromUtf8("3…e0"))) << tight.toStdString();
    EXPECT_TRUE(tight.endsWith(QString::fromUtf8("…"))) << tight.toStdString();
}

TEST(SpokenValue, ALongValueIsSaidByItsEndsAndLength) {
    EXPECT_EQ(SpokenValue(" 42 "), "42");
    EXPECT_EQ(SpokenValue("-1.52415787531535E+22"), "-1.52415787531535E+22");
    const QString spoken = SpokenValue("1E+" + QString(1000000, '0') + "1");
    EXPECT_EQ(spoken, QString::fromUtf8("1E+000000000000000000000…00000001 (1,000,002 digits)"));
    EXPECT_EQ(SpokenValue(QString(100, 'x')).right(16), "(100 characters)");
}

}  // namespace
}  // namespace platform::qt

namespace {

// The notations of numbers, one row a language and text: what a paste of it puts in a value
// box, and, where the calculator would read the same text as another number, the text the box
// says it was. A text in the calculator's own form that reads so in the language too, or no
// whole number, goes in as it is.
TEST(PastedNumber, NumbersAsEachLanguageWritesThem) {
    const QLocale de(QLocale::German), fr(QLocale::French), en(QLocale::English),
        es(QLocale::Spanish), mx(QLocale::Spanish, QLocale::Mexico),
        ch(QLocale::German, QLocale::Switzerland);
    const struct {
        const QLocale& language;
        const char* pasted;
        const char* in;
        const char* twoWays = "";
    } cases[] = {
        {de, "1.234,5", "1234.5"},
        {de, "12,5", "12.5"},
        {de, "1.234.567", "1234567"},
        {de, "1.234", "1234", "1.234"},
        {de, "1.500", "1500", "1.500"},
        {de, "-1.500", "-1500", "-1.500"},
        {de, "\u22121.500", "-1500", "-1.500"},
        {de, "+999.999", "999999", "999.999"},
        {de, "0.500", "0.500"},
        {de, "1.5", "1.5"},
        {de, "1.500,00", "1500"},
        {de, "-1.234,50", "-1234.5"},
        {de, " 12,5 ", "12.5"},
        {de, "1 234,5", "1234.5"},
        {de, "1.23,4", "1.23,4"},
        {de, "1.2345,6", "1.2345,6"},
        {de, "12,5 kg", "12,5 kg"},
        {de, "12,50 \u20ac", "12.5"},
        {de, "12,50\u00a0\u20ac", "12.5"},
        {de, "-12,50 \u20ac", "-12.5"},
        {de, "\u20ac 12,50", "12.5"},
        {de, "1.500 \u20ac", "1500"},
        {de, "\u20ac12,50\u20ac", "\u20ac12,50\u20ac"},
        {de, "12,50 $", "12,50 $"},
        {de, "1,5E3", "1,5E3"},
        {de, "\u22122,5", "-2.5"},
        {fr, "1 234,5", "1234.5"},
        {fr, "1\u00a0234,5", "1234.5"},
        {fr, "1\u202f234,5", "1234.5"},
        {fr, "1 234 567", "1234567"},
        {fr, "1.234,5", "1.234,5"},
        {fr, "0,25", "0.25"},
        {fr, "1,500", "1.5"},
        {fr, "1 500", "1500"},
        {en, "1,234.50", "1234.5"},
        {en, "1,234", "1234", "1,234"},
        {en, "1,500", "1500", "1,500"},
        {en, "3,5", "3,5"},
        {en, "12.5%", "12.5%"},
        {en, "1.5E+20", "1.5E+20"},
        {en, "1.500", "1.500"},
        {en, "-0.25", "-0.25"},
        {en, "1,23,456", "1,23,456"},
        {en, "+1,000", "1000", "1,000"},
        {en, "$1,500", "1500"},
        {en, "-$12.50", "-12.5"},
        {en, "", ""},
        {es, "1.234,5", "1234.5"},
        {es, "1.500", "1500", "1.500"},
        {mx, "1,234.5", "1234.5"},
        {mx, "1,500", "1500", "1,500"},
        {en, "\u0661\u0662", "\u0661\u0662"},
        {en, "1,000.", "1,000."},
        {de, "12,", "12,"},
        {en, ".5", ".5"},
        {es, "1 234,5", "1234.5"},
        {mx, "1.234,5", "1.234,5"},
        {mx, "12,5", "12,5"},
        {ch, "1\u2019234.50", "1234.5"},
        {ch, "1'234.5", "1234.5"},
        {ch, "1\u2019500", "1500"},
        {ch, "CHF 12.50", "12.5"},
        {ch, "12,5", "12,5"},
    };
    for (const auto& c : cases) {
        const platform::qt::PastedNumber read =
            platform::qt::ReadPasted(QString::fromUtf8(c.pasted), c.language);
        EXPECT_EQ(read.text.toStdString(), c.in)
            << c.language.name().toStdString() << " \"" << c.pasted << '"';
        EXPECT_EQ(read.takenOneOfTwoWays.toStdString(), c.twoWays)
            << c.language.name().toStdString() << " \"" << c.pasted << '"';
    }
}

}  // namespace

namespace {

// One pixel either side of the room a value has: at its own width it is drawn whole in its
// font; a pixel less, it gives way (a smaller font, or shortened).
TEST(FittingBoundary, AValueAtItsWidthAndAPixelLess) {
    QFont font("DejaVu Sans");
    font.setPixelSize(20);
    for (const QString& value : {QString("42"), QString("-1.52415787531535E+22")}) {
        const int width = QFontMetrics(font).horizontalAdvance(value);
        const platform::qt::FittedValue whole = platform::qt::FitValue(value, font, 11, width);
        EXPECT_EQ(whole.text, value) << value.toStdString();
        EXPECT_EQ(whole.font.pixelSize(), 20) << value.toStdString();
        const platform::qt::FittedValue less = platform::qt::FitValue(value, font, 11, width - 1);
        EXPECT_TRUE(less.font.pixelSize() < 20 || less.shortened) << value.toStdString();
        EXPECT_LE(QFontMetrics(less.font).horizontalAdvance(less.text), width - 1);
    }
}

// One colour step either side of 3:1: a focus mark in the highlight colour where that stands
// 3:1 against what it is drawn on, else black or white.
TEST(ContrastBoundary, TheHighlightAtThreeToOneAndAStepUnder) {
    const QColor face(Qt::white);
    int grey = 0;
    while (platform::qt::ContrastRatio(QColor(grey + 1, grey + 1, grey + 1), face) >= 3.0) ++grey;
    const QColor atThree(grey, grey, grey), under(grey + 1, grey + 1, grey + 1);
    ASSERT_GE(platform::qt::ContrastRatio(atThree, face), 3.0);
    ASSERT_LT(platform::qt::ContrastRatio(under, face), 3.0);
    QPalette palette;
    palette.setColor(QPalette::Highlight, atThree);
    EXPECT_EQ(platform::qt::FocusMark(palette, {face}), atThree);
    palette.setColor(QPalette::Highlight, under);
    EXPECT_NE(platform::qt::FocusMark(palette, {face}), under);
    EXPECT_GE(platform::qt::ContrastRatio(platform::qt::FocusMark(palette, {face}), face), 3.0);
}

}  // namespace
