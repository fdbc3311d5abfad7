// SPDX-License-Identifier: GPL-3.0-or-later
#include "reach.h"

#include <algorithm>
#include <utility>

namespace platform::qt {

ControlView::Sight SightOf(const QRect& area, const QRect& visibleClient) {
    if (visibleClient.contains(area)) return ControlView::Sight::Whole;
    if (visibleClient.intersects(area)) return ControlView::Sight::Partly;
    return ControlView::Sight::None;
}

void UpdateReach(QWidget* client, bool shown, const std::vector<ControlView*>& views,
                 const std::vector<Control*>& tabOrder) {
    std::vector<std::pair<ControlView*, ControlView::Sight>> sights;
    for (ControlView* view : views) {
        const QWidget* widget = view->Widget();
        ControlView::Sight sight =
            SightOf(QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()), client->rect());
        if (!shown && sight == ControlView::Sight::None) sight = ControlView::Sight::Partly;
        sights.emplace_back(view, sight);
    }
    // Focus policies first: hiding a focused widget hands focus on, and only to one in reach.
    for (const auto& [view, sight] : sights) {
        if (std::find(tabOrder.begin(), tabOrder.end(), &view->Model()) == tabOrder.end()) continue;
        const Qt::FocusPolicy policy =
            sight == ControlView::Sight::Whole ? Qt::StrongFocus : Qt::NoFocus;
        if (view->Widget()->focusPolicy() != policy) view->Widget()->setFocusPolicy(policy);
    }
    for (const auto& [view, sight] : sights) view->SetSight(sight);
}

void MoveFocusOn(QWidget* window, QWidget* focused) {
    for (QWidget* next = focused->nextInFocusChain(); next != focused;
         next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(window) &&
            next->isEnabled() && window->isAncestorOf(next)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    focused->clearFocus();
}

}  // namespace platform::qt
