// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "control.h"

namespace platform::qt {

// The layer a kind is drawn in, bottom first: buttons over text boxes and frames, those over
// labels and pictures.
int Layer(Kind kind);

// What covers what on a window, as its description gives it: a control of a higher layer (see
// Layer) is drawn over one of a lower; within one layer, a control described later is drawn
// over one described earlier. The widgets stack in this order.
bool DrawnOver(const Control& upper, const Control& lower, const ControlHost& form);

// How much of a label's height no control drawn over it covers from below (in twips).
int UncoveredHeight(const Control& label, const ControlHost& form);

// Space kept between a label's text and a neighbour beside it (3 pixels at 96 dpi), so that
// a caption never reads as running into the box it names.
constexpr int kGapToNeighbour = 45;

// How much of a label's width its text may use on the lines it shows (`height` from its top)
// before a neighbour begins within it or just past it, less the gap; -1 where no neighbour
// does, so the text follows the label's width.
int UncoveredWidth(const Control& label, int height, const ControlHost& form);

}  // namespace platform::qt
