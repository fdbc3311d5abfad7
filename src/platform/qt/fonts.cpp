// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontMetrics>
#include <QStringList>
#include <climits>
#include <cmath>

namespace platform::qt {
namespace {

constexpr int kSmallestPixelSize = 6;
constexpr int kButtonPadding = 4;  // pixels left free at each side of a button's caption

}  // namespace

void InstallFontSubstitutes() {
    const QStringList sansSerif{"Liberation Sans", "DejaVu Sans", "Arial", "Helvetica"};
    for (const char* missing : {"MS Sans Serif", "Small Fonts", "Arial"}) {
        QFont::insertSubstitutions(missing, sansSerif);
    }
}

QFont ToQFont(const Font& font) {
    QFont result(QString::fromStdString(font.family));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    result.setBold(font.bold);
    return result;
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
    while (font.pixelSize() > kSmallestPixelSize && !fits(font)) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

}  // namespace platform::qt
