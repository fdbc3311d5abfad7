// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QStringList>
#include <cmath>

#include "qtstrings.h"

namespace platform::qt {
void InstallFontSubstitutes() {
    const QStringList sansSerif{"Liberation Sans", "DejaVu Sans", "Arial", "Helvetica"};
    for (const char* missing : {"MS Sans Serif", "Small Fonts", "Arial"}) {
        QFont::insertSubstitutions(missing, sansSerif);
    }
}

QFont ToQFont(const Font& font) {
    QFont result(ToQString(font.family));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    result.setBold(font.bold);
    return result;
}

}  // namespace platform::qt
