// SPDX-License-Identifier: GPL-3.0-or-later
#include "renderer.h"

#include <QApplication>
#include <QWindow>

#include "accessibility.h"
#include "fonts.h"
#include "heldkeys.h"
#include "viewfactory.h"

namespace platform::qt {

Renderer::Renderer(Application& app) : app_(app) {
    // The process ends with the runtime's last window, tool windows included, not by Qt's rule.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallFontSubstitutes();
    InstallAccessibility();
    WatchHeldKeys();
    app_.SetHost(this);
}

Renderer::~Renderer() {
    app_.SetHost(nullptr);
    for (auto& [form, window] : windows_) delete window;
    for (auto& window : closed_) delete window;
}

void Renderer::ShowWindow(Form& form) {
    QPointer<FormWindow>& window = windows_[&form];
    const bool opening = window == nullptr;
    if (opening) {
        window = new FormWindow(
            form, [this](const std::function<void()>& action) { Dispatch(action); }, &MakeView);
    }
    window->Sync();
    FormWindow* owner = form.Owner() ? WindowOf(*form.Owner()) : nullptr;
    // A transient window, not a child widget: the owner may be closed and deleted first.
    if (owner != nullptr) {
        window->winId();
        window->windowHandle()->setTransientParent(owner->windowHandle());
    }
    // Placed as it opens, and again with the frame that showing may have told; an open window
    // stays where the user moved it.
    const bool placing = opening && owner != nullptr;
    if (placing) window->PlaceBeside(*owner);
    window->show();
    if (placing) window->PlaceBeside(*owner);
    window->raise();
    window->activateWindow();
}

void Renderer::CloseWindow(Form& form) {
    const auto found = windows_.find(&form);
    if (found == windows_.end()) return;
    if (FormWindow* window = found->second) {
        window->hide();
        window->deleteLater();  // this may run inside one of the window's own signals
        std::erase_if(closed_, [](const QPointer<FormWindow>& gone) { return gone.isNull(); });
        closed_.push_back(window);
    }
    windows_.erase(found);
}

void Renderer::Quit() { QCoreApplication::quit(); }

void Renderer::Beep() { QApplication::beep(); }

// The user's action ends once the windows show it: the focus that a sync moves is part of it.
// Its end (what undo keeps of it) is told after the repaint, so that a keystroke shows first;
// the next action, or anything the forms are asked, ends it before it begins.
void Renderer::Dispatch(const std::function<void()>& action) {
    const bool outermost = !dispatching_;
    if (outermost) actionEnd_.RunNow();
    dispatching_ = true;
    app_.BeginUserAction();
    ++depth_;
    action();
    --depth_;
    // A sync may move focus (a box that goes out of reach), which the forms hear of at once:
    // their changes are synced after this sync, not inside it.
    if (depth_ == 0 && !sync_.Run([this] { SyncAll(); })) ReportUnsettledSync();
    if (!outermost) return app_.EndUserAction();
    dispatching_ = false;
    actionEnd_.Post();
}

FormWindow* Renderer::WindowOf(const Form& form) const {
    const auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second.data();
}

// Widgets that still disagree with their controls after every round are a fault of the
// renderer: said always, and fatal where the build checks itself (tests, sanitizers).
void Renderer::ReportUnsettledSync() {
#ifdef QUARNEL_CHECKED_BUILD
    qFatal("widgets still out of step with their controls after %d sync rounds", kMostSyncRounds);
#else
    qCritical("widgets still out of step with their controls after %d sync rounds",
              kMostSyncRounds);
#endif
}

void Renderer::SyncAll() {
    for (auto& [form, window] : windows_) {
        if (window != nullptr) window->Sync();
    }
}

}  // namespace platform::qt
