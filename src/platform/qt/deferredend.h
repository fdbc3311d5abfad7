// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

namespace platform::qt {

// Runs an action once the event loop has painted what is pending: posted at the low priority
// of a repaint, so after it. Run at once where something must follow it sooner.
class DeferredEnd final : public QObject {
  public:
    explicit DeferredEnd(std::function<void()> end);

    void Post();    // once, until it has run
    void RunNow();  // where it is posted and has not run yet

  protected:
    bool event(QEvent* event) override;

  private:
    std::function<void()> end_;
    bool posted_ = false;
};

}  // namespace platform::qt
