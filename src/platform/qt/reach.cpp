// SPDX-License-Identifier: GPL-3.0-or-later
#include "reach.h"

#include <algorithm>
#include <vector>

#include "formwindow.h"

namespace platform::qt {
namespace {

void MoveFocusOn(FormWindow& window, QWidget* focused) {
    for (QWidget* next = focused->nextInFocusChain(); next != focused;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(&window) &&
            next->isEnabled() && window.isAncestorOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    focused->clearFocus();
}

}  // namespace

ControlView::Sight SightOf(const QRect& area, const QRect& visibleClient) {
    if (visibleClient.contains(area)) return ControlView::Sight::Whole;
    if (visibleClient.intersects(area)) return ControlView::Sight::Partly;
    return ControlView::Sight::None;
}

void UpdateReach(FormWindow& window) {
    QWidget* client = window.centralWidget();
    const QRect visible = client->rect();
    std::vector<std::pair<ControlView*, ControlView::Sight>> sights;
    for (ControlView* view : window.Views()) {
        const QWidget* widget = view->Widget();
        ControlView::Sight sight =
            SightOf(QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()), visible);
        // Until the window shows, its client is not laid out: nothing is hidden for it yet.
        if (!window.isVisible() && sight == ControlView::Sight::None) {
            sight = ControlView::Sight::Partly;
        }
        sights.emplace_back(view, sight);
    }
    // Focus policies first: hiding a focused widget hands focus on, and only to one in reach.
    const auto& tabOrder = window.Model().tabOrder;
    for (const auto& [view, sight] : sights) {
        if (std::find(tabOrder.begin(), tabOrder.end(), &view->Model()) == tabOrder.end()) continue;
        const Qt::FocusPolicy policy =
            sight == ControlView::Sight::Whole ? Qt::StrongFocus : Qt::NoFocus;
        if (view->Widget()->focusPolicy() != policy) view->Widget()->setFocusPolicy(policy);
    }
    for (const auto& [view, sight] : sights) view->SetSight(sight);
    window.UpdateWindowGroup();
    if (!window.isVisible()) return;  // laid out only once shown
    QWidget* focused = window.focusWidget();
    const ControlView* focusedView = focused ? window.ViewOf(focused) : nullptr;
    if (focusedView != nullptr && !focusedView->InReach()) MoveFocusOn(window, focused);
}

}  // namespace platform::qt
