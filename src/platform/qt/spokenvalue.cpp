// SPDX-License-Identifier: GPL-3.0-or-later
#include "spokenvalue.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

#include "language.h"
#include "textfit.h"

namespace platform::qt {

// Values of up to 64 characters after trimming come back whole. A longer value keeps about its
// first 24 and last 8 characters around an ellipsis, and its length is appended. For example, a
// 100-character text gives its first 24, "…", its last 8 and "(100 characters)".
QString SpokenValue(const QString& value) {
    constexpr qsizetype kLongest = 64, kStart = 24, kEnd = 8;
    const QString trimmed = value.trimmed();
    if (trimmed.size() <= kLongest) return trimmed;
    // CutAtOrBefore only moves a cut earlier, so the tail starts at or before size minus 8. Where
    // a character straddles that point, more than 8 units are kept rather than a character being
    // split.
    const qsizetype endCut = CutAtOrBefore(trimmed, trimmed.size() - kEnd);
    const QString shown = trimmed.left(CutAtOrBefore(trimmed, kStart)) + QStringLiteral("\u2026") +
                          trimmed.mid(endCut);
    // A signed run of digits and dots with an optional exponent counts as a number, and its length
    // counts digits only. For "-12.5e3" the count is 4.
    static const QRegularExpression number(QStringLiteral("^[-+]?[0-9.]*([eE][-+]?[0-9]*)?$"));
    const bool isNumber = number.match(trimmed).hasMatch();
    const qsizetype count = isNumber ? std::count_if(trimmed.begin(), trimmed.end(),
                                                     [](QChar c) { return c.isDigit(); })
                                     : trimmed.size();
    // The count in groups of three with the window language's separator (Qt 6.4's own
    // Spanish grouping writes "1000.000"), and its plural as the language forms it.
    const QString separator = WindowLanguage().groupSeparator();
    QString length = QString::number(count);
    // The separator is inserted every three places from the right, stopping above position 0. So
    // "1000003" becomes "1,000,003", and a count of three digits or fewer gets none.
    for (qsizetype at = length.size() - 3; at > 0; at -= 3) length.insert(at, separator);
    // The plural form is chosen by an int, so a larger count is clamped for it. The grouped length
    // shown still uses the full count.
    const int n = int(std::min<qsizetype>(count, std::numeric_limits<int>::max()));
    const QString sentence =
        isNumber ? TranslatedOnce("digits", n,
                                  [n] {
                                      return QCoreApplication::translate(
                                          "SpokenValue", "%1 (%2 digits)",
                                          "a long value said by its ends (%1) and how many "
                                          "digits it has",
                                          n);
                                  })
                 : TranslatedOnce("characters", n, [n] {
                       return QCoreApplication::translate(
                           "SpokenValue", "%1 (%2 characters)",
                           "a long text said by its ends (%1) and how many characters it has", n);
                   });
    // %1 takes the shortened value and %2 the grouped length.
    return sentence.arg(shown, length);
}

}  // namespace platform::qt
