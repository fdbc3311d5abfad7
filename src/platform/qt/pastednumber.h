// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace platform::qt {

// A text put into a value box at once from outside the calculator (pasted, dropped, put in by
// assistive technology) as the calculator reads it.
struct PastedNumber {
    // A whole number in the notation of the window's language and territory, with or without
    // group separators and the territory's currency sign ("1.234,5" and "12,50 €" in Germany,
    // "1 234,5" in France, "$1,234.50" in the US, "1’234.50" in Switzerland), in the
    // calculator's own form ("1234.5"); any other text as it is.
    QString text;
    // Where the calculator, which takes a typed "," for its ".", reads the same text as
    // another number (German "1.500": 1500 there, 1.5 here; English "1,500": 1500 there, 1.5
    // here): what was pasted, for the box to say that its number was taken one of two ways.
    // Empty where the text reads one way only.
    QString takenOneOfTwoWays;
};

PastedNumber ReadPasted(const QString& text, const QLocale& language);

// What a box says of a number taken one of two ways (`pasted`, as ReadPasted gives it):
// "was 1,500" under the 1500 it shows, in the window's language.
QString TakenOneOfTwoWaysMark(const QString& pasted);

// What a screen reader says of a box's mark: of a number taken one of two ways, how the paste
// was read, in words a listener does not hear as the box's value again ("pasted as 1,500, the
// comma read as a thousands separator"); any other mark as it is drawn.
QString SpokenMark(const QString& mark);

}  // namespace platform::qt
