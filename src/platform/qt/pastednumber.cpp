// SPDX-License-Identifier: GPL-3.0-or-later
#include "pastednumber.h"

#include <QRegularExpression>

namespace platform::qt {
namespace {

// How a locale writes a number: its decimal separator and the separators it groups
// thousands with, from Qt's locale data, so Spain's "1.234,5" and Mexico's "1,234.5" are each
// read as written there.
struct Notation {
    QChar decimal;
    QString groups;
};

const QString kSpaces = QStringLiteral(" \u00a0\u202f");  // plain, no-break, narrow no-break

Notation NotationOf(const QLocale& locale) {
    const QString decimal = locale.decimalPoint();
    Notation notation{decimal.isEmpty() ? u'.' : decimal.front(), locale.groupSeparator()};
    // Where the decimal separator is a comma, groups are also set apart by a space of any width
    // (DIN 5008, the French and Spanish norms).
    if (notation.decimal == u',') notation.groups += kSpaces;
    // A Swiss "1’234.50" is as often typed with the plain apostrophe.
    if (notation.groups.contains(u'\u2019')) notation.groups += u'\'';
    return notation;
}

bool IsCalculatorForm(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?\s*$)"));
    return form.match(text).hasMatch();
}

}  // namespace

QString AsCalculatorNumber(const QString& text, const QLocale& language) {
    if (IsCalculatorForm(text)) return text;
    const Notation notation = NotationOf(language);
    const QString trimmed = text.trimmed();  // also no-break spaces at either end
    // A sign, whole digits in groups of three after the first one to three (one separator
    // throughout) or not grouped at all, and a fraction after the decimal separator.
    const QString group = QStringLiteral("[%1]").arg(QRegularExpression::escape(notation.groups));
    const QRegularExpression number(
        QStringLiteral(
            R"(^([+\-\x{2212}]?)([0-9]{1,3}(?:(%1)[0-9]{3})(?:\3[0-9]{3})*|[0-9]+)(?:%2([0-9]+))?$)")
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
