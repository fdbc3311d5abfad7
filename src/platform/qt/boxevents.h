// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class QKeyEvent;

namespace platform::qt {

// Raises a text box's Click when the user clicks into it, after the box has placed its caret,
// and tells the box when the user enters and leaves it. (Focus that goes only for a while, to
// another window, a popup menu or the menu bar, does not leave it: the box is as it was when
// focus comes back.) A key goes to onKey first, which tells whether it dealt with it, the
// edit's own handling included where onKey passed the key on to the edit. onLeaving hears
// focus go before the edit does; onBack, focus come back from the menu bar after it.
class BoxEvents : public QObject {
  public:
    BoxEvents(QObject* parent, std::function<void()> onClick, std::function<void(bool)> onFocus,
              std::function<bool(QKeyEvent&)> onKey, std::function<void()> onLeaving,
              std::function<void()> onBack)
        : QObject(parent),
          onClick_(std::move(onClick)),
          onFocus_(std::move(onFocus)),
          onKey_(std::move(onKey)),
          onLeaving_(std::move(onLeaving)),
          onBack_(std::move(onBack)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> onClick_;
    std::function<void(bool)> onFocus_;
    std::function<bool(QKeyEvent&)> onKey_;
    std::function<void()> onLeaving_;
    std::function<void()> onBack_;
};

}  // namespace platform::qt
