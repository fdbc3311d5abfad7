// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <deque>

#include "form.h"
#include "modvariablescalc.h"

namespace calc {

// The calculator's state as undo takes it back: all that its window shows, and what it keeps
// outside its controls.
struct CalcState {
    platform::FormState form;
    ModVariablesCalc variables;

    bool operator==(const CalcState&) const = default;
};

// Whether a person would see `after` differ from `before`: where focus is, a selection and
// what the keys remember of the sum being typed make no step of their own.
bool ShowsChange(const CalcState& before, const CalcState& after);

// A change the person made, named as they know it, with the state before and after it.
struct UndoStep {
    platform::Text name;
    // Where the step is a run of keys typed in one box: the next key typed there, straight
    // after it, joins the run. Null for any other step.
    const platform::TextBox* typedIn = nullptr;
    CalcState before;
    CalcState after;
};

// The steps a person can take back and take again, the newest last.
class UndoHistory {
  public:
    static constexpr std::size_t kMostSteps = 100;

    // A new step drops the steps taken back; past kMostSteps the oldest goes.
    void Record(UndoStep step);
    // The step to take back, or forward again; null where there is none. Taking it moves on.
    const UndoStep* Undo();
    const UndoStep* Redo();

    std::size_t Done() const { return done_; }
    std::size_t Undone() const { return steps_.size() - done_; }
    // How many times a step was recorded or joined: a key that joins a run counts too.
    int Records() const { return records_; }

  private:
    std::deque<UndoStep> steps_;
    std::size_t done_ = 0;
    int records_ = 0;
};

}  // namespace calc
