// SPDX-License-Identifier: GPL-3.0-or-later
#include "reach.h"

#include <algorithm>

namespace platform::qt {

ControlView::Sight SightOf(const QRect& area, const QRect& visibleClient) {
    if (visibleClient.contains(area)) return ControlView::Sight::Whole;
    if (visibleClient.intersects(area)) return ControlView::Sight::Partly;
    return ControlView::Sight::None;
}

Sights SightsOf(QWidget* client, bool shown, const std::vector<ControlView*>& views) {
    Sights sights;
    for (ControlView* view : views) {
        const QWidget* widget = view->Widget();
        QRect area = widget->geometry();
        area.moveTopLeft(widget->parentWidget()->mapTo(client, area.topLeft()));
        ControlView::Sight sight = SightOf(area, client->rect());
        if (!shown && sight == ControlView::Sight::None) sight = ControlView::Sight::Partly;
        sights.emplace_back(view, sight);
    }
    return sights;
}

Qt::FocusPolicy FocusPolicyOf(const ControlView& view, bool inReach) {
    if (!inReach || !view.IsTabStop()) return Qt::NoFocus;
    return view.TakesFocusByClick() ? Qt::StrongFocus : Qt::TabFocus;
}

void ApplyReach(const Sights& sights, const std::vector<Control*>& tabOrder) {
    // Focus policies first: hiding a focused widget hands focus on, and only to one in reach.
    for (const auto& [view, sight] : sights) {
        if (std::find(tabOrder.begin(), tabOrder.end(), &view->Model()) == tabOrder.end()) continue;
        const Qt::FocusPolicy policy = FocusPolicyOf(*view, sight == ControlView::Sight::Whole);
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
