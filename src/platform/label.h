// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "control.h"
#include "event.h"

namespace platform {

// A caption the program writes; every assignment raises Change, even of the same caption.
class Label : public Control {
  public:
    Label(Form& owner, std::string name, Place place, std::string caption,
          Frame* container = nullptr);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    Event Change;

  private:
    std::string caption_;
};

}  // namespace platform
