// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QObject;

namespace platform::qt {

// While one lives, assistive technology is not told of its widget's selection or caret moves:
// they are the view's own (the box shown as the control holds it, a lone "0" selected so that
// a digit replaces it, a selection given back), no news to a person, whom a screen reader would
// otherwise tell "0 selected" after every key. What the widget's text becomes is still told, and
// so is everything else. They nest.
class QuietSelection {
  public:
    explicit QuietSelection(const QObject* widget);
    ~QuietSelection();
    QuietSelection(const QuietSelection&) = delete;
    QuietSelection& operator=(const QuietSelection&) = delete;
};

}  // namespace platform::qt
