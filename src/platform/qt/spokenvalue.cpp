// SPDX-License-Identifier: GPL-3.0-or-later
#include "spokenvalue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "textfit.h"
#include "translation.h"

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
    // The count as the window's language writes numbers, and its plural as it forms them.
    const QString length = WindowLanguage().toString(qlonglong(count));
    const int n = int(std::min<qsizetype>(count, std::numeric_limits<int>::max()));
    return isNumber ? QCoreApplication::translate(
                          "SpokenValue", "%1 (%2 digits)",
                          "a long value said by its ends (%1) and how many digits it has", n)
                          .arg(shown, length)
                    : QCoreApplication::translate(
                          "SpokenValue", "%1 (%2 characters)",
                          "a long text said by its ends (%1) and how many characters it has", n)
                          .arg(shown, length);
}

}  // namespace platform::qt
