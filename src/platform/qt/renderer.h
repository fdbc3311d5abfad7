// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <functional>
#include <map>
#include <vector>

#include "application.h"
#include "deferredend.h"
#include "formwindow.h"
#include "unnested.h"

namespace platform::qt {

// Draws the forms of an application with Qt widgets. Everything the user does reaches the
// forms through Dispatch, which afterwards copies the forms' state back to the widgets. The
// one thing written to the forms outside it is each control's reach, which a window tells its
// controls as its size changes (FormWindow::resizeEvent). Telling raises no handler; a focus
// moved on for it reaches the forms through Dispatch as any other does.
class Renderer : public FormHost {
  public:
    explicit Renderer(Application& app);
    ~Renderer() override;

    void ShowWindow(Form& form) override;
    void CloseWindow(Form& form) override;
    void Quit() override;
    void Beep() override;

    void Dispatch(const std::function<void()>& action);
    FormWindow* WindowOf(const Form& form) const;

  private:
    void SyncAll();
    static void ReportUnsettledSync();

    Application& app_;
    std::map<const Form*, QPointer<FormWindow>> windows_;
    std::vector<QPointer<FormWindow>> closed_;  // deleted later, or at the latest with us
    int depth_ = 0;                             // of the actions under way, their syncs not counted
    bool dispatching_ = false;                  // an action is under way, or its sync
    static constexpr int kMostSyncRounds = 4;
    Unnested sync_{kMostSyncRounds};
    // The end of the user's last action, told once the window has painted it.
    DeferredEnd actionEnd_{[this] { app_.EndUserAction(); }};
};

}  // namespace platform::qt
