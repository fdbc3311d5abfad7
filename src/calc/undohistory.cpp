// SPDX-License-Identifier: GPL-3.0-or-later
#include "undohistory.h"

#include <utility>

namespace calc {
namespace {

// The state as a person sees it, focus and selections set aside.
platform::FormState Shown(platform::FormState state) {
    state.lastFocusedBox = nullptr;
    state.focusRequest = nullptr;
    for (platform::ControlState& control : state.controls) {
        control.focused = false;
        control.selStart = 0;
        control.selLength = 0;
    }
    return state;
}

}  // namespace

bool ShowsChange(const CalcState& before, const CalcState& after) {
    const ModVariablesCalc& was = before.variables;
    const ModVariablesCalc& is = after.variables;
    return was.dblMemory != is.dblMemory || was.memoryNote != is.memoryNote ||
           Shown(before.form) != Shown(after.form);
}

void UndoHistory::Record(UndoStep step) {
    ++records_;
    steps_.resize(done_);
    // A key typed straight after the run in the same box, with nothing between.
    if (!steps_.empty() && step.typedIn != nullptr && steps_.back().typedIn == step.typedIn &&
        steps_.back().after == step.before) {
        steps_.back().after = std::move(step.after);
        return;
    }
    steps_.push_back(std::move(step));
    if (steps_.size() > kMostSteps) steps_.pop_front();
    done_ = steps_.size();
}

const UndoStep* UndoHistory::Undo() {
    if (done_ == 0) return nullptr;
    return &steps_[--done_];
}

const UndoStep* UndoHistory::Redo() {
    if (done_ == steps_.size()) return nullptr;
    return &steps_[done_++];
}

}  // namespace calc
