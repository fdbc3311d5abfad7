// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include "font.h"

namespace platform::qt {

// Maps the window fonts onto close sans-serif faces where they are not installed.
void InstallFontSubstitutes();

// The font at its size in pixels at 96 dots per inch (8.25 points are 11 pixels).
QFont ToQFont(const Font& font);

// The font, made smaller where needed so that the text fits the box: on one line for a
// button, wrapped at blanks for a label.
QFont FittedFont(QFont font, const QString& text, QSize box, bool wraps);

}  // namespace platform::qt
