// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblemarks.h"

#include <QVariant>
#include <QWidget>

namespace platform::qt {
namespace {

const char* const kControlProperty = "quarnelControl";

}  // namespace

void MarkAsGroup(QWidget* container) { container->setProperty(kGroupProperty, true); }

void MarkAsNotice(QWidget* notice) { notice->setProperty(kNoticeProperty, true); }

void MarkAsDialog(QWidget* window) { window->setProperty(kDialogProperty, true); }

void SetReadingOrder(QWidget* container, const QWidgetList& order) {
    QVariantList entries;
    for (QWidget* widget : order) entries.append(QVariant::fromValue<QObject*>(widget));
    container->setProperty(kReadingOrderProperty, entries);
}

void BindControl(QWidget* widget, const Control& control) {
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<const void*>(&control)));
}

void TellReachChanged(QWidget* widget) {
    if (!widget->isVisible()) return;
    QAccessible::State changed;
    changed.invisible = true;
    changed.offscreen = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

bool IsInReach(const QWidget* widget) {
    const auto* control =
        static_cast<const Control*>(widget->property(kControlProperty).value<const void*>());
    return control == nullptr || control->InReach();
}

void MarkOutOfReach(const QWidget* widget, QAccessible::State& state) {
    if (IsInReach(widget)) return;
    state.invisible = true;
    state.offscreen = true;
}

}  // namespace platform::qt
