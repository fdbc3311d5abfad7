// SPDX-License-Identifier: GPL-3.0-or-later
#include "reach.h"

#include <algorithm>

namespace platform::qt {

Qt::FocusPolicy FocusPolicyOf(const ControlView& view, bool inReach) {
    if (!inReach || !view.Model().IsTabStop()) return Qt::NoFocus;
    return view.TakesFocusByClick() ? Qt::StrongFocus : Qt::TabFocus;
}

void ApplyReach(const std::vector<ControlView*>& views, const std::vector<Control*>& tabOrder) {
    // Focus policies first: hiding a focused widget hands focus on, and only to one in reach.
    for (ControlView* view : views) {
        if (std::find(tabOrder.begin(), tabOrder.end(), &view->Model()) == tabOrder.end()) continue;
        const Qt::FocusPolicy policy = FocusPolicyOf(*view, view->Model().InReach());
        if (view->Widget()->focusPolicy() != policy) view->Widget()->setFocusPolicy(policy);
    }
    for (ControlView* view : views) view->ShowSight();
}

}  // namespace platform::qt
