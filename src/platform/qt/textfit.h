// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QSize>
#include <QString>
#include <optional>

class QWidget;

namespace platform::qt {

// A value as it is drawn in a box: its font and its text, which is the whole value or, where
// even the smallest font cannot hold it, the value shortened in the middle.
struct FittedValue {
    QFont font;
    QString text;
    bool shortened = false;
};

// Fits a value on one line of `width` pixels: in `font` while it fits, else in the largest
// smaller font that does, down to `floorPixels`; else at that size, shortened, with the letters
// drawn up to a pixel closer where that is what keeps the first digit. The text is never wider
// than `width`: empty where not even "…" fits. Cheap for a value of any length.
FittedValue FitValue(const QString& value, QFont font, int floorPixels, int width);

// The value with its middle replaced by "…", as wide as fits in `width`, in this order of
// what gives way first (a line of words has no exponent part: it gives way at its end):
//  1. the middle digits: the sign, the first digits and the whole exponent part stay
//     ("-1.5241…E+22");
//  2. where `digitsMayGo`, all digits before the exponent part ("-…E+22");
//  3. the exponent's digits too, after its first ("3…E+1…");
//  4. all but the first characters ("ab…"), and at last all of it ("…"), or, where not even
//     that fits, nothing.
// Steps 2 to 4 are taken only where `digitsMayGo`; else the result may be wider than `width`.
// The cut never splits a character: a surrogate pair or a letter with its marks stays whole.
QString ShortenValue(const QString& value, const QFontMetrics& metrics, int width,
                     bool digitsMayGo);

// The font, made smaller where needed so that the text fits the box: on one line for a
// button, wrapped at blanks for a label.
QFont FittedFont(QFont font, const QString& text, QSize box, bool wraps);

// Whether a text fits on one line of `width` pixels; cheap for a number, and for a text of any
// length.
bool TextFits(const QString& text, const QFontMetrics& metrics, int width);

// The nearest place at or before `at` where a cut splits no character (grapheme cluster).
qsizetype CutAtOrBefore(const QString& text, qsizetype at);

// Where a line scrolled to show its caret cuts a text drawn from `origin` (pixels; the text
// begins there) at the band's `left` and `shownEnd`, each cut to be marked with a "…" of
// `ellipsis` pixels that splits no character: the first character that shows whole after the
// left mark, and the end of the last before the right mark. Empty: not cut at that side.
struct ScrolledCuts {
    std::optional<qsizetype> first;
    std::optional<qsizetype> last;
};
ScrolledCuts CutsOfScrolledText(const QString& text, const QFontMetrics& metrics, int origin,
                                int left, int shownEnd, int ellipsis);

// How many pixels of a widget, from its left edge, its window shows: its width, or less where
// the window, narrowed, cuts it. The room a value drawn in it has at most.
int ShownWidth(const QWidget& widget);

}  // namespace platform::qt
