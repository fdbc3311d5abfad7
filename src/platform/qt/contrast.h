// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <vector>

namespace platform::qt {

// WCAG contrast ratio of two colours, from 1 to 21.
double ContrastRatio(const QColor& first, const QColor& second);

// The fill of a selected graphical option: the palette's highlight, darkened or lightened
// until it stands at least 3:1 against every colour of the face of an unselected one as the
// style draws it (dark styles draw faces well lighter than the palette's button colour, and
// in a gradient).
QColor SelectedFill(const QPalette& palette, const std::vector<QColor>& faces);

// Text on that fill: the palette's highlighted text where it reads well, else black or white.
QColor SelectedText(const QPalette& palette, const QColor& fill);

// The mark of keyboard focus on what is drawn in the colours `under`: the palette's highlight
// where it stands at least 3:1 against each, else black or white, whichever stands out more.
QColor FocusMark(const QPalette& palette, const std::vector<QColor>& under);

}  // namespace platform::qt
