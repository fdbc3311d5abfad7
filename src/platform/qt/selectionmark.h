// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>

namespace platform::qt {

// WCAG contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

// The fill of a selected operator button: the palette's highlight, darkened or lightened
// until it stands at least 3:1 against an unselected button.
QColor SelectedFill(const QPalette& palette);

// Text on that fill: the palette's highlighted text where it reads well, else black or white.
QColor SelectedText(const QPalette& palette);

}  // namespace platform::qt
