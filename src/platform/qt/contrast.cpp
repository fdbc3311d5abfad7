// SPDX-License-Identifier: GPL-3.0-or-later
#include "contrast.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace platform::qt {
namespace {

// Graphical marks need 3:1 and text needs 4.5:1, as WCAG requires.
constexpr double kMarkContrast = 3.0;  // for a graphical state (WCAG 1.4.11)
constexpr double kTextContrast = 4.5;

// This is relative luminance as WCAG defines it: each sRGB channel is linearised and then weighted
// toward green. It runs from 0 for black to 1 for white.
double Luminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = Luminance(first), b = Luminance(second);
    // The lighter colour always goes on top, so the order of the arguments does not matter. For
    // example, white against black gives (1+0.05)/(0+0.05) = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

namespace {

// The least contrast of a colour against any of `others`.
double LeastContrast(const QColor& colour, const std::vector<QColor>& others) {
    // The count starts at 21, the highest ratio possible, so an empty list yields 21 and passes
    // every threshold.
    double least = 21;
    for (const QColor& other : others) least = std::min(least, ContrastRatio(colour, other));
    return least;
}

}  // namespace

QColor SelectedFill(const QPalette& palette, const std::vector<QColor>& faces) {
    double luminance = 0;
    // This is the faces' average luminance. With no faces the loop never runs, the average stays
    // 0, and the target becomes white.
    for (const QColor& face : faces) luminance += Luminance(face) / double(faces.size());
    // Faces brighter than 0.18 on average push the fill toward black, and darker faces push it
    // toward white. For example, white faces (1.0) give a black target.
    const QColor target = luminance > 0.18 ? Qt::black : Qt::white;  // away from the faces
    auto contrast = [&](const QColor& fill) { return LeastContrast(fill, faces); };
    const QColor highlight = palette.color(QPalette::Highlight).toRgb();
    // The fill walks from the highlight to the target in 21 equal steps, with t running 0, 0.05
    // and so on up to 1. Each channel is mixed in a straight line, and the first step that reaches
    // 3:1 against every face is kept.
    for (int step = 0; step <= 20; ++step) {
        const double t = step / 20.0;
        const QColor fill =
            QColor::fromRgbF(float(highlight.redF() + (target.redF() - highlight.redF()) * t),
                             float(highlight.greenF() + (target.greenF() - highlight.greenF()) * t),
                             float(highlight.blueF() + (target.blueF() - highlight.blueF()) * t));
        if (contrast(fill) >= kMarkContrast) return fill;
    }
    // This is reached only when no blend reaches 3:1, so the plain target is returned.
    return target;
}

namespace {

QColor BlackOrWhite(const std::vector<QColor>& under) {
    // Whichever of black or white has the higher worst-case contrast is chosen. On a tie, white is
    // chosen.
    return LeastContrast(Qt::black, under) > LeastContrast(Qt::white, under) ? Qt::black
                                                                             : Qt::white;
}

}  // namespace

QColor SelectedText(const QPalette& palette, const QColor& fill) {
    const QColor text = palette.color(QPalette::HighlightedText);
    // The palette's own colour is kept when it reaches 4.5:1 against the fill. Otherwise the
    // better of black or white against that one fill is used.
    return ContrastRatio(text, fill) >= kTextContrast ? text : BlackOrWhite({fill});
}

QColor FocusMark(const QPalette& palette, const std::vector<QColor>& under) {
    const QColor highlight = palette.color(QPalette::Highlight);
    // The highlight must reach 3:1 against every colour in `under`, not just on average.
    return LeastContrast(highlight, under) >= kMarkContrast ? highlight : BlackOrWhite(under);
}

}  // namespace platform::qt
