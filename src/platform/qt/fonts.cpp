// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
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

// The family as it is drawn: itself where installed, else its first installed substitute.
// Found here once, it spares Qt a search through fontconfig's fallbacks for every size.
QString InstalledFamily(const std::string& family) {
    static QHash<QString, QString> found;
    const QString name = ToQString(family);
    const auto known = found.constFind(name);
    if (known != found.constEnd()) return *known;
    QString installed = name;
    if (!QFontDatabase::hasFamily(name)) {
        for (const QString& substitute : QFont::substitutes(name)) {
            if (QFontDatabase::hasFamily(substitute)) {
                installed = substitute;
                break;
            }
        }
    }
    found.insert(name, installed);
    return installed;
}

QFont ToQFont(const Font& font) {
    QFont result(InstalledFamily(font.family));
    result.setStyleHint(QFont::SansSerif);
    result.setPixelSize(static_cast<int>(std::lround(font.points * 96.0 / 72.0)));
    result.setBold(font.bold);
    return result;
}

}  // namespace platform::qt
