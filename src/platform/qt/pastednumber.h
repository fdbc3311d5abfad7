// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace platform::qt {

// A text put into a value box at once (pasted, dropped, committed by an input method or
// assistive technology) as the calculator reads it. A whole number in the notation of the
// window's language and territory, with or without group separators ("1.234,5" and "12,5" in
// Germany, "1 234,5" in France, "1,234.50" in the US, "1’234.50" in Switzerland) becomes the
// calculator's own form ("1234.5").
// A text already in that form stays as it is, so a number copied from the calculator pastes
// back as the same number in every language; so does any other text.
QString AsCalculatorNumber(const QString& text, const QLocale& language);

}  // namespace platform::qt
