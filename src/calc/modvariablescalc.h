// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <set>
#include <string>

#include "number.h"

namespace platform {
class TextBox;
}

namespace calc {

// The calculator's state outside its controls.
struct ModVariablesCalc {
    Number dblMemory;
    // What the memory was added up from that is not all it seems: the note of an answer read
    // in part that M+ or M- took; empty while nothing is, and again once the memory is 0.
    std::string memoryNote;
    // The first answer and the third value as "upload to eq1" found them: its own steps
    // overwrite both controls (Third Value, and the first answer by way of First Value)
    // before it writes them into equation one. A third value out of range is carried as typed
    // instead, since it has no display form.
    Number dblUploadAnswer;
    Number dblUploadThird;
    // The value box where "=" or Enter ended a typed sum, until the next key or click.
    platform::TextBox* sumEndedIn = nullptr;
    // The value box the user has typed in since focus reached it, until focus leaves it; and
    // the one an operator key moved on to for the next number, until the next key there.
    const platform::TextBox* typedIn = nullptr;
    const platform::TextBox* movedOnTo = nullptr;
    // The value boxes whose "0" an operator key moved on to, values still to be given, until a
    // number is typed or put in (a "0" typed is given): an answer on one has none yet.
    std::set<const platform::TextBox*> toBeGiven;
    // The selection of the box a key was refused in, as the refusal (by its number) was said:
    // another one at the next key is a selection made since, which answers the refusal.
    struct RefusedAt {
        int refusal = -1;
        std::size_t start = 0;
        std::size_t length = 0;
        bool operator==(const RefusedAt&) const = default;
    } refusedAt;

    bool operator==(const ModVariablesCalc&) const = default;
};

}  // namespace calc
