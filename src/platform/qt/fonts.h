// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QString>

#include "font.h"

namespace platform::qt {

// Maps the window fonts onto close sans-serif faces where they are not installed.
void InstallFontSubstitutes();

// The font at its size in pixels at 96 dots per inch (8.25 points are 11 pixels).
QFont ToQFont(const Font& font);

}  // namespace platform::qt
