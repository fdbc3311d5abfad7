// SPDX-License-Identifier: GPL-3.0-or-later
#include "spokenvalue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

#include "textfit.h"

namespace platform::qt {

QString SpokenValue(const QString& value) {
    constexpr qsizetype kLongest = 64, kStart = 24, kEnd = 8;
    const QString trimmed = value.trimmed();
    if (trimmed.size() <= kLongest) return trimmed;
    const qsizetype endCut = CutAtOrBefore(trimmed, trimmed.size() - kEnd);
    const QString shown = trimmed.left(CutAtOrBefore(trimmed, kStart)) + QStringLiteral("\u2026") +
                          trimmed.mid(endCut);
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9.]*([eE][-+]?[0-9]*)?$"));
    const bool isNumber = number.match(trimmed).hasMatch();
    const qsizetype count = isNumber ? std::count_if(trimmed.begin(), trimmed.end(),
                                                     [](QChar c) { return c.isDigit(); })
                                     : trimmed.size();
    const QString length = QLocale(QLocale::English).toString(qlonglong(count));
    return isNumber
               ? QCoreApplication::translate("SpokenValue", "%1 (%2 digits)").arg(shown, length)
               : QCoreApplication::translate("SpokenValue", "%1 (%2 characters)")
                     .arg(shown, length);
}

}  // namespace platform::qt
