// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>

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
// drawn up to a pixel closer where that is what keeps the first digit.
FittedValue FitValue(const QString& value, QFont font, int floorPixels, int width);

// The value with its middle replaced by "…": the sign and the first digits stay, and so does
// the whole exponent part ("-1.5241…E+22"). As many leading digits as fit in `width` stay, and
// at least one, unless `digitsMayGo` and even one does not fit ("-…E+22" in a box narrower than
// "-1…E+22"); the result is wider than `width` only when no shortened form fits.
QString ShortenValue(const QString& value, const QFontMetrics& metrics, int width,
                     bool digitsMayGo);

}  // namespace platform::qt
