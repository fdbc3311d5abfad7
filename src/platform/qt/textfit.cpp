// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfit.h"

#include <QRegularExpression>
#include <algorithm>

namespace platform::qt {
namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// No glyph is narrower than a pixel, so a longer text is not measured at all: a pasted
// megabyte stays cheap.
bool Fits(const QString& text, const QFontMetrics& metrics, int width) {
    return text.size() <= width && metrics.horizontalAdvance(text) <= width;
}

}  // namespace

QString ShortenValue(const QString& value, const QFontMetrics& metrics, int width,
                     bool digitsMayGo) {
    static const QRegularExpression exponent(QStringLiteral("[eE][+-]?[0-9]+$"));
    const QRegularExpressionMatch match = exponent.match(value);
    const qsizetype headLength = match.hasMatch() ? match.capturedStart() : value.size();
    const QString tail = value.mid(headLength);
    const qsizetype sign = value.startsWith('-') || value.startsWith('+') ? 1 : 0;
    const qsizetype fewest = std::min(headLength, sign + 1);

    auto shortened = [&](qsizetype kept) {
        QString head = value.left(kept);
        if (head.size() > fewest && head.endsWith('.')) head.chop(1);  // "1.…" reads as "1…"
        return head + kEllipsis + tail;
    };
    // The most leading characters that fit, by bisection; a megabyte takes twenty measures.
    qsizetype low = fewest, high = std::min<qsizetype>(headLength - 1, width);
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (Fits(shortened(middle), metrics, width)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    QString result = shortened(std::max(low, fewest));
    // In a box too narrow even for that, the digits give way before the sign and exponent.
    if (digitsMayGo && !Fits(result, metrics, width) && fewest > sign) {
        const QString bare = value.left(sign) + kEllipsis + tail;
        if (Fits(bare, metrics, width)) result = bare;
    }
    return result.size() < value.size() ? result : value;
}

FittedValue FitValue(const QString& value, QFont font, int floorPixels, int width) {
    while (!Fits(value, QFontMetrics(font), width) && font.pixelSize() > floorPixels) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    if (Fits(value, QFontMetrics(font), width)) return {font, value, false};
    // The narrowest store columns cannot hold "-1…E+22" at the window font; a pixel less
    // between the letters can, before any digit has to give way.
    QString text;
    for (const qreal spacing : {0.0, -0.5, -1.0}) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        text = ShortenValue(value, QFontMetrics(font), width, false);
        if (Fits(text, QFontMetrics(font), width)) break;
    }
    if (!Fits(text, QFontMetrics(font), width)) {
        text = ShortenValue(value, QFontMetrics(font), width, true);
    }
    const bool shortened = text != value;
    return {font, std::move(text), shortened};
}

}  // namespace platform::qt
