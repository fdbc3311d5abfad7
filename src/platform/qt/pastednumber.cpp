// SPDX-License-Identifier: GPL-3.0-or-later
#include "pastednumber.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace platform::qt {
namespace {

// How a locale writes a number: its decimal separator, the separators it groups thousands
// with and its currency sign, from Qt's locale data, so Spain's "1.234,5" and Mexico's
// "1,234.5" are each read as written there.
struct Notation {
    QChar decimal;
    QString groups;
    QString currency;
};

const QString kSpaces = QStringLiteral(" \u00a0\u202f");  // plain, no-break, narrow no-break

Notation NotationOf(const QLocale& locale) {
    const QString decimal = locale.decimalPoint();
    Notation notation{decimal.isEmpty() ? u'.' : decimal.front(), locale.groupSeparator(),
                      locale.currencySymbol(QLocale::CurrencySymbol)};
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

// A sign, whole digits in groups of three after the first one to three (one separator
// throughout; a group never follows a lone 0) or not grouped at all, a fraction after the
// decimal separator, and the currency sign before or after, once.
QRegularExpression NumberIn(const Notation& notation) {
    const QString space = QStringLiteral("[%1]*").arg(kSpaces);
    const QString currency = notation.currency.isEmpty()
                                 ? QStringLiteral("(?!)")
                                 : QRegularExpression::escape(notation.currency);
    const QString pattern =
        QStringLiteral(
            R"(^(?<before>%3%4)?(?<sign>[+\-\x{2212}]?)(?<within>%3%4)?)"
            R"((?<number>(?<whole>[1-9][0-9]{0,2}(?:(?<group>[%1])[0-9]{3})(?:\k<group>[0-9]{3})*)"
            R"(|[0-9]+)(?:%2(?<fraction>[0-9]+))?)(?<after>%4%3)?$)")
            .arg(QRegularExpression::escape(notation.groups),
                 QRegularExpression::escape(QString(notation.decimal)), currency, space);
    return QRegularExpression(pattern);
}

}  // namespace

PastedNumber ReadPasted(const QString& text, const QLocale& language) {
    const Notation notation = NotationOf(language);
    const QString trimmed = text.trimmed();  // also no-break spaces at either end
    const QRegularExpressionMatch match = NumberIn(notation).match(trimmed);
    const int currencies = int(match.hasCaptured(QStringLiteral("before"))) +
                           int(match.hasCaptured(QStringLiteral("within"))) +
                           int(match.hasCaptured(QStringLiteral("after")));
    if (!match.hasMatch() || currencies > 1) return {text, {}};
    QString whole = match.captured(QStringLiteral("whole"));
    whole.remove(match.captured(QStringLiteral("group")));
    QString fraction = match.captured(QStringLiteral("fraction"));
    while (fraction.endsWith(u'0')) fraction.chop(1);
    const bool negative = match.captured(QStringLiteral("sign")) == QStringLiteral("-") ||
                          match.captured(QStringLiteral("sign")) == QStringLiteral("\u2212");
    const QString number =
        (negative ? "-" : "") + whole + (fraction.isEmpty() ? QString() : "." + fraction);
    // The same number as the calculator reads it where it is typed, "," as ".".
    const QString typed =
        QString(trimmed).replace(u',', u'.').replace(QChar(0x2212), QLatin1Char('-'));
    if (!IsCalculatorForm(typed)) return {number, {}};
    if (typed.toDouble() == number.toDouble()) {
        return {IsCalculatorForm(text) ? text : number, {}};
    }
    return {number, (negative ? "-" : "") + match.captured(QStringLiteral("number"))};
}

namespace {

QString TakenOneOfTwoWaysPattern() {
    //: Under a value box, in small italics, after a paste that reads two ways: German "1.500"
    //: taken as 1500 (the box shows 1500), not as the calculator's 1.5. %1 is the text as
    //: pasted. Must fit under the box with %1 at "-999.999": at most about 4 letters besides
    //: it. A screen reader says "pasted as %1, ..." instead
    return QCoreApplication::translate("PastedNumber", "was %1",
                                       "what a value box held as pasted (%1)");
}

}  // namespace

QString TakenOneOfTwoWaysMark(const QString& pasted) {
    return TakenOneOfTwoWaysPattern().arg(pasted);
}

QString SpokenMark(const QString& mark) {
    const QString pattern = TakenOneOfTwoWaysPattern();
    const qsizetype at = pattern.indexOf(QStringLiteral("%1"));
    if (at < 0) return mark;
    const QString before = pattern.left(at);
    const QString after = pattern.mid(at + 2);
    if (mark.size() <= before.size() + after.size() || !mark.startsWith(before) ||
        !mark.endsWith(after)) {
        return mark;
    }
    const QString pasted = mark.mid(before.size(), mark.size() - before.size() - after.size());
    if (!pasted.contains(QRegularExpression(QStringLiteral("\\d")))) return mark;
    //: Said to a screen reader, after a value box's value, of a paste that reads two ways
    //: (the box shows "was %1" under it): English "1,500" pasted and taken as 1500, not as the
    //: calculator's 1.5. %1 is the text as pasted. Say how it was read, in words a listener
    //: does not hear as the value said again; name the separator your language's paste has
    //: (German: the dot)
    return QCoreApplication::translate("PastedNumber",
                                       "pasted as %1, the comma read as a thousands separator",
                                       "said of a value box's paste (%1)")
        .arg(pasted);
}

}  // namespace platform::qt
