// SPDX-License-Identifier: GPL-3.0-or-later
// How a value box draws a value too long for it: whole while it fits; shortened in the middle
// while it is not being edited, so that its start and exponent show; with "…" where the line
// edit's scrolling cuts it while it is.
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "textfit.h"
#include "valueedit.h"

namespace platform::qt {
namespace {

// Pixels between the edge of a line edit's contents and its text, at each side, as the line
// edit itself keeps them.
constexpr int kMargin = 2;

// Longer texts (no number is as long) are not measured at each paint of a box being edited.
constexpr qsizetype kLongestMarked = 4096;

const QString kCutMark = QStringLiteral("\u2026");

}  // namespace

void ValueEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (layoutDirection() == Qt::RightToLeft) return;
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
                               .marginsRemoved(textMargins());
    const QFontMetrics metrics = fontMetrics();
    const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const Line line{contents, QRect(contents.left(), top, contents.width(), metrics.height()),
                    contents.x() + kMargin, std::min(contents.right() + 1, ShownWidth(*this))};
    const QString value = text();
    // The line edit's own test of a text that fits, with a pixel to spare after it.
    const int room = line.shownEnd - kMargin - line.textStart;
    if (value.size() < room && TextFits(value, metrics, room - 1)) return;
    QPainter painter(this);
    painter.setClipRect(contents);
    painter.setFont(font());
    if (Edited()) {
        MarkCuts(painter, line);
    } else {
        DrawStart(painter, line, ShortenValue(value, metrics, std::max(room, 0), true));
    }
}

// Draws the box's panel again over `area`, as the line edit draws it under its text.
void ValueEdit::ClearUnderText(QPainter& painter, const QRect& area) const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    painter.setClipRect(area);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
}

// A box not being edited is drawn from its first character, as the line edit draws a text that
// fits, shortened with "…" (see ShortenValue), over whatever part the line edit scrolled to;
// its selection as the line edit draws one.
void ValueEdit::DrawStart(QPainter& painter, const Line& line, const QString& shown) const {
    // What is selected, in `shown`: a selection within the cut part covers the "…".
    const QString value = text();
    const qsizetype cut = shown.indexOf(kCutMark);
    const qsizetype kept = shown.size() - cut - 1;  // after the "…"
    const qsizetype resumes = value.size() - kept;  // where in `value` that begins
    const bool oneCut = cut >= 0 && value.right(kept) == shown.mid(cut + 1);
    auto inShown = [&](qsizetype at, bool end) {
        if (!oneCut || at <= cut) return std::min(at, shown.size());
        if (at >= resumes) return at - resumes + cut + 1;
        return end ? cut + 1 : cut;
    };
    const qsizetype from = hasSelectedText() ? inShown(selectionStart(), false) : 0;
    const qsizetype to = hasSelectedText() ? inShown(selectionEnd(), true) : 0;

    const QFontMetrics metrics = fontMetrics();
    const QRect selected(line.textStart + metrics.horizontalAdvance(shown.left(from)),
                         line.band.top(), metrics.horizontalAdvance(shown.mid(from, to - from)),
                         line.band.height());
    // The line edit's own baseline: its layout's ascent, in fractions of a pixel at any scale.
    const QPointF baseline(line.textStart, line.band.top() + QFontMetricsF(font()).ascent());
    const QPalette& colours = palette();
    ClearUnderText(painter, line.band & line.contents);
    painter.setClipRect(line.contents);
    painter.fillRect(selected, colours.highlight());
    painter.setClipRegion(QRegion(line.band & line.contents).subtracted(selected));
    painter.setPen(colours.text().color());
    painter.drawText(baseline, shown);
    if (selected.isEmpty()) return;
    painter.setClipRect(selected & line.contents);
    painter.setPen(colours.highlightedText().color());
    painter.drawText(baseline, shown);
}

// A box being edited scrolls with its caret, as a line edit does. Where that cuts its text, a
// "…" stands at the cut, over the part of a character that shows there, in the colours of
// what it covers; but not over the caret.
void ValueEdit::MarkCuts(QPainter& painter, const Line& line) const {
    const QString value = text();
    if (value.size() > kLongestMarked) return;
    const QFontMetrics metrics = fontMetrics();
    // The caret stands in the middle of its rectangle; the text begins as far before it as the
    // characters before the caret are wide.
    const QRect caretRect = cursorRect();
    const int caret = caretRect.x() + caretRect.width() / 2;
    const int origin = caret - metrics.horizontalAdvance(value.left(cursorPosition()));
    auto x = [&](qsizetype at) { return origin + metrics.horizontalAdvance(value.left(at)); };
    const int ellipsis = metrics.horizontalAdvance(kCutMark);
    const QPointF baseline(0, line.band.top() + QFontMetricsF(font()).ascent());
    auto mark = [&](int from, int to, int at, qsizetype covered) {
        if (caret >= from && caret <= to) return;
        const bool selected =
            hasSelectedText() && covered >= selectionStart() && covered < selectionEnd();
        const QPalette& colours = palette();
        const QRect area(from, line.band.top(), to - from, line.band.height());
        if (selected) {
            painter.fillRect(area, colours.highlight());
        } else {
            ClearUnderText(painter, area & line.contents);
        }
        painter.setClipRect(line.contents);
        painter.setPen((selected ? colours.highlightedText() : colours.text()).color());
        painter.drawText(QPointF(at, baseline.y()), kCutMark);
    };
    const ScrolledCuts cuts =
        CutsOfScrolledText(value, metrics, origin, line.contents.left(), line.shownEnd, ellipsis);
    if (cuts.first)
        mark(line.contents.left(), x(*cuts.first), x(*cuts.first) - ellipsis, *cuts.first - 1);
    if (cuts.last) mark(x(*cuts.last), line.contents.right() + 1, x(*cuts.last), *cuts.last);
}

}  // namespace platform::qt
