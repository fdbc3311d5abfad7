// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform::qt {

// A pass that its own effects may ask for again (a sync that moves focus, which raises events
// that ask for a sync): asked for while it runs, it is not nested but run once more after,
// until no one asks again or the rounds run out.
class Unnested {
  public:
    explicit Unnested(int mostRounds) : mostRounds_(mostRounds) {}

    // Runs `pass` now, or, from inside a run, asks that run for another round. False where
    // the rounds ran out with a request still open: the pass never settled.
    template <class Pass>
    bool Run(Pass pass) {
        if (running_) {
            again_ = true;
            return true;
        }
        running_ = true;
        for (int round = 0; round < mostRounds_; ++round) {
            again_ = false;
            pass();
            if (!again_) break;
        }
        running_ = false;
        return !again_;
    }

  private:
    int mostRounds_;
    bool running_ = false;
    bool again_ = false;
};

}  // namespace platform::qt
