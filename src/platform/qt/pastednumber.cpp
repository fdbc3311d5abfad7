// SPDX-License-Identifier: GPL-3.0-or-later
#include "pastednumber.h"

#include <QRegularExpression>

namespace platform::qt {
namespace {

// How a language writes a number: its decimal separator and the separators it groups
// thousands with. A language not listed writes as English does.
struct Notation {
    QLocale::Language language;
    QChar decimal;
    QString groups;
};

const QString kSpaces = QStringLiteral(" \u00a0\u202f");  // plain, no-break, narrow no-break
const Notation kNotations[] = {
    {QLocale::English, u'.', QStringLiteral(",")},
    {QLocale::German, u',', QStringLiteral(".") + kSpaces},
    {QLocale::French, u',', kSpaces},
    {QLocale::Spanish, u',', QStringLiteral(".") + kSpaces},
};

const Notation& NotationOf(const QLocale& language) {
    for (const Notation& notation : kNotations) {
        if (notation.language == language.language()) return notation;
    }
    return kNotations[0];
}

bool IsCalculatorForm(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$)"));
    return form.match(text).hasMatch();
}

}  // namespace

QString AsCalculatorNumber(const QString& text, const QLocale& language) {
    if (IsCalculatorForm(text)) return text;
    const Notation& notation = NotationOf(language);
    const QString trimmed = text.trimmed();  // also no-break spaces at either end
    // A sign, whole digits in groups of three after the first one to three (one separator
    // throughout) or not grouped at all, and a fraction after the decimal separator.
    const QString group = QStringLiteral("[%1]").arg(QRegularExpression::escape(notation.groups));
    const QRegularExpression number(
        QStringLiteral(R"(^([+\-\x{2212}]?)([0-9]{1,3}(?:(%1)[0-9]{3})(?:\3[0-9]{3})*|[0-9]+)(?:%2([0-9]+))?$)")
            .arg(group, QRegularExpression::escape(QString(notation.decimal))));
    const QRegularExpressionMatch match = number.match(trimmed);
    if (!match.hasMatch()) return text;
    QString whole = match.captured(2);
    if (!match.captured(3).isEmpty()) whole.remove(match.captured(3));
    QString fraction = match.captured(4);
    while (fraction.endsWith(u'0')) fraction.chop(1);
    const QString sign = match.captured(1).isEmpty() || match.captured(1) == "+" ? "" : "-";
    return sign + whole + (fraction.isEmpty() ? QString() : "." + fraction);
}

}  // namespace platform::qt
