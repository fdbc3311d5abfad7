// SPDX-License-Identifier: GPL-3.0-or-later
#include "textfit.h"

#include <QFontInfo>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QWidget>
#include <algorithm>
#include <climits>

namespace platform::qt {
namespace {

const QString kEllipsis = QStringLiteral("\u2026");

// Whether a number's characters, measured one by one with a pixel to spare for every four,
// surely fit: far cheaper than shaping the text, which a keystroke would do for every value.
bool NumberSurelyFits(const QString& text, const QFontMetrics& metrics, int width) {
    static const QString kNumberCharacters = QStringLiteral("0123456789.-+Ee");
    int advances = 1 + int(text.size() / 4);
    for (const QChar c : text) {
        if (!kNumberCharacters.contains(c)) return false;
        advances += metrics.horizontalAdvance(c);
        if (advances > width) return false;
    }
    return true;
}

// No glyph is narrower than a pixel, so a longer text is not measured at all: a pasted
// megabyte stays cheap.
bool Fits(const QString& text, const QFontMetrics& metrics, int width) {
    if (text.size() > width) return false;
    return NumberSurelyFits(text, metrics, width) || metrics.horizontalAdvance(text) <= width;
}

// The end of the first character at or after `at`.
qsizetype NextCut(const QString& text, qsizetype at) {
    if (at >= text.size()) return text.size();
    const QString around = text.mid(at, 64);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
    finder.setPosition(0);
    const qsizetype next = finder.toNextBoundary();
    return at + (next > 0 ? next : around.size());
}

// The largest n in [low, high] for which fits(n) holds, where it holds up to some n; low when
// none does. Twenty measures for a megabyte.
template <class Fits>
qsizetype MostThatFits(qsizetype low, qsizetype high, Fits fits) {
    while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (fits(middle)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    return low;
}

constexpr int kSmallestPixelSize = 6;
constexpr int kButtonPadding = 4;  // pixels left free at each side of a button's caption

int PixelSizeOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

}  // namespace

bool TextFits(const QString& text, const QFontMetrics& metrics, int width) {
    return Fits(text, metrics, width);
}

// The nearest place at or before `at` where a cut splits no character (grapheme cluster).
// Only the text around the cut is examined.
qsizetype CutAtOrBefore(const QString& text, qsizetype at) {
    constexpr qsizetype kAround = 64;
    if (at <= 0) return 0;
    if (at >= text.size()) return text.size();
    const qsizetype from = std::max<qsizetype>(0, at - kAround);
    const QString around = text.mid(from, at - from + kAround);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, around);
    finder.setPosition(int(at - from));
    if (!finder.isAtBoundary()) finder.toPreviousBoundary();
    qsizetype cut = from + std::max<qsizetype>(finder.position(), 0);
    if (cut > 0 && text[cut].isLowSurrogate()) --cut;  // a cluster longer than we looked at
    return cut;
}

QString ShortenValue(const QString& value, const QFontMetrics& metrics, int width,
                     bool digitsMayGo) {
    if (Fits(value, metrics, width)) return value;
    static const QRegularExpression exponent(QStringLiteral("[eE][+-]?[0-9]+$"));
    const QRegularExpressionMatch match = exponent.match(value);
    const qsizetype headLength = match.hasMatch() ? match.capturedStart() : value.size();
    const QString tail = value.mid(headLength);
    const qsizetype sign = value.startsWith('-') || value.startsWith('+') ? 1 : 0;
    const qsizetype fewest = std::min(headLength, NextCut(value, sign));
    auto fits = [&](const QString& text) { return Fits(text, metrics, width); };

    // 1. The middle digits give way.
    auto headCut = [&](qsizetype kept) {
        QString head = value.left(std::max(CutAtOrBefore(value, kept), fewest));
        if (head.size() > fewest && head.endsWith('.')) head.chop(1);  // "1.…" reads as "1…"
        return head + kEllipsis + tail;
    };
    const qsizetype kept = MostThatFits(fewest, std::min<qsizetype>(headLength - 1, width),
                                        [&](qsizetype n) { return fits(headCut(n)); });
    QString result = headCut(kept);
    if (!fits(result) && digitsMayGo) {
        // 2. The digits before the exponent part give way.
        if (fewest > sign && fits(value.left(sign) + kEllipsis + tail)) {
            result = value.left(sign) + kEllipsis + tail;
        } else if (!tail.isEmpty()) {
            // 3. The exponent's digits give way after its first.
            const qsizetype markLength = tail.size() > 1 && !tail[1].isDigit() ? 2 : 1;
            const QString start = value.left(fewest) + kEllipsis + tail.left(markLength);
            const QString digits = tail.mid(markLength);
            auto tailCut = [&](qsizetype n) { return start + digits.left(n) + kEllipsis; };
            const qsizetype shown = MostThatFits(1, std::min<qsizetype>(digits.size() - 1, width),
                                                 [&](qsizetype n) { return fits(tailCut(n)); });
            if (digits.size() > 1) result = tailCut(shown);
        }
        if (!fits(result)) {
            // 4. All but the first characters, at last even those.
            auto startCut = [&](qsizetype n) {
                return value.left(CutAtOrBefore(value, n)) + kEllipsis;
            };
            const qsizetype shown = MostThatFits(0, std::min<qsizetype>(value.size() - 1, width),
                                                 [&](qsizetype n) { return fits(startCut(n)); });
            result = startCut(shown);
        }
    }
    // Nothing, rather than a part of "…" cut at the edge.
    if (digitsMayGo && !fits(result)) return {};
    return result.size() < value.size() ? result : value;
}

FittedValue FitValue(const QString& value, QFont font, int floorPixels, int width) {
    // A font given in points is fitted in the pixels it has on this screen.
    floorPixels = std::max(floorPixels, 1);
    if (font.pixelSize() <= 0) font.setPixelSize(std::max(PixelSizeOf(font), 1));
    // Measured once a size: a value changes at each keystroke.
    bool fits = Fits(value, QFontMetrics(font), width);
    while (!fits && font.pixelSize() > floorPixels) {
        font.setPixelSize(font.pixelSize() - 1);
        fits = Fits(value, QFontMetrics(font), width);
    }
    if (fits) return {font, value, false};
    // The narrowest columns of a row of values cannot hold "-1…E+22" at the window font; a pixel
    // less between the letters can, before any digit has to give way.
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

QFont FittedFont(QFont font, const QString& text, QSize box, bool wraps) {
    const int width = wraps ? box.width() : box.width() - 2 * kButtonPadding;
    auto fits = [&](const QFont& candidate) {
        const QFontMetrics metrics(candidate);
        if (!wraps) return metrics.horizontalAdvance(text) <= width;
        const QRect needed = metrics.boundingRect(QRect(0, 0, width, INT_MAX),
                                                  Qt::TextWordWrap | Qt::AlignLeft, text);
        return needed.width() <= width && needed.height() <= box.height();
    };
    // A font given in points is fitted in the pixels it has on this screen.
    if (font.pixelSize() <= 0) font.setPixelSize(std::max(PixelSizeOf(font), 1));
    while (font.pixelSize() > kSmallestPixelSize && !fits(font)) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

ScrolledCuts CutsOfScrolledText(const QString& text, const QFontMetrics& metrics, int origin,
                                int left, int shownEnd, int ellipsis) {
    auto x = [&](qsizetype at) { return origin + metrics.horizontalAdvance(text.left(at)); };
    ScrolledCuts cuts;
    if (origin < left) {
        qsizetype first = text.size();
        for (qsizetype low = 0, high = text.size(); low <= high;) {
            const qsizetype middle = (low + high) / 2;
            if (x(middle) >= left + ellipsis) {
                first = middle;
                high = middle - 1;
            } else {
                low = middle + 1;
            }
        }
        while (first < text.size() && CutAtOrBefore(text, first) != first) ++first;
        cuts.first = first;
    }
    if (x(text.size()) > shownEnd) {
        qsizetype last = 0;
        for (qsizetype low = 0, high = text.size(); low <= high;) {
            const qsizetype middle = (low + high) / 2;
            if (x(middle) + ellipsis <= shownEnd) {
                last = middle;
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
        cuts.last = CutAtOrBefore(text, last);
    }
    return cuts;
}

int ShownWidth(const QWidget& widget) {
    int shown = widget.width();
    int left = 0;  // the widget's left edge in the parent reached so far
    for (const QWidget* at = &widget; !at->isWindow() && at->parentWidget() != nullptr;
         at = at->parentWidget()) {
        left += at->x();
        shown = std::min(shown, at->parentWidget()->width() - left);
    }
    return std::max(shown, 0);
}

}  // namespace platform::qt
