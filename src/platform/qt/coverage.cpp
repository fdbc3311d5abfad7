// SPDX-License-Identifier: GPL-3.0-or-later
#include "coverage.h"

namespace platform::qt {
namespace {

// Searches by address; a control not among the form's controls gets controls.size(), so it counts
// as described after every one that is.
std::size_t DescriptionIndex(const Control& control, const ControlHost& form) {
    const auto& controls = form.Controls();
    for (std::size_t at = 0; at < controls.size(); ++at) {
        if (controls[at].get() == &control) return at;
    }
    return controls.size();
}

}  // namespace

int Layer(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::Image:
            return 0;
        case Kind::TextBox:
        case Kind::Frame:
            return 1;
        case Kind::CommandButton:
        case Kind::OptionButton:
            return 2;
    }
    // Reached only for a Kind value outside the cases above, which is put in the bottom layer.
    return 0;
}

bool DrawnOver(const Control& upper, const Control& lower, const ControlHost& form) {
    const int upperLayer = Layer(upper.GetKind()), lowerLayer = Layer(lower.GetKind());
    if (upperLayer != lowerLayer) return upperLayer > lowerLayer;
    // Within one layer, the later index wins: a label at index 5 is drawn over one at index 2.
    return DescriptionIndex(upper, form) > DescriptionIndex(lower, form);
}

int UncoveredHeight(const Control& label, const ControlHost& form) {
    int height = label.Height();
    for (const auto& control : form.Controls()) {
        const Control* other = control.get();
        // Only siblings in the same container can cover the label.
        if (other == &label || other->Container() != label.Container()) continue;
        if (!DrawnOver(*other, label, form)) continue;
        const bool beside = other->Left() >= label.Left() + label.Width() ||
                            other->Left() + other->Width() <= label.Left();
        // Only a control that overlaps the label's columns and starts strictly inside the height
        // kept so far shrinks it. For a label with top 100 and height 300, a button at top 250
        // leaves 150. One starting at or above the label's top changes nothing.
        if (!beside && other->Top() > label.Top() && other->Top() < label.Top() + height) {
            height = other->Top() - label.Top();
        }
    }
    return height;
}

int UncoveredWidth(const Control& label, int height, const ControlHost& form) {
    int width = -1;
    for (const auto& other : form.Controls()) {
        if (other.get() == &label || other->Container() != label.Container()) continue;
        const bool band =
            other->Top() < label.Top() + height && other->Top() + other->Height() > label.Top();
        // The limit moves in as width shrinks. For a label at left 0 and width 1000, a neighbour
        // at 800 gives width 755. A neighbour at 900 seen after that is past the new limit and is
        // skipped.
        const int right = width < 0 ? label.Left() + label.Width() + kGapToNeighbour
                                    : label.Left() + width + kGapToNeighbour;
        if (band && other->Left() > label.Left() && other->Left() < right) {
            width = other->Left() - label.Left() - kGapToNeighbour;
        }
    }
    return width;
}

}  // namespace platform::qt
