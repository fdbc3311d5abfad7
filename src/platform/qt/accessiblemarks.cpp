// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessiblemarks.h"

#include <QVariant>
#include <QWidget>
#include <utility>

namespace platform::qt {
namespace {

// The property holding the ReachOf child that answers for a widget; BindReach sets it and
// IsInReach reads it.
const char* const kReachProperty = "quarnelReach";

// Tells whether its widget's control is in reach; a child of the widget, gone with it.
class ReachOf final : public QObject {
  public:
    // Parented to the widget, so Qt deletes it along with the widget.
    ReachOf(QWidget* widget, std::function<bool()> inReach)
        : QObject(widget), inReach_(std::move(inReach)) {}
    bool InReach() const { return inReach_(); }

  private:
    std::function<bool()> inReach_;
};

}  // namespace

void MarkAsGroup(QWidget* container) { container->setProperty(kGroupProperty, true); }

void MarkAsNotice(QWidget* notice) { notice->setProperty(kNoticeProperty, true); }

void MarkAsDialog(QWidget* window) { window->setProperty(kDialogProperty, true); }

void MarkAsUnread(QWidget* widget) { widget->setProperty(kUnreadProperty, true); }

void SetReadingOrder(QWidget* container, const QWidgetList& order) {
    QVariantList entries;
    // The widgets are stored as QObject pointers; the reader compares them with the container's
    // children and does not dereference them.
    for (QWidget* widget : order) entries.append(QVariant::fromValue<QObject*>(widget));
    container->setProperty(kReadingOrderProperty, entries);
}

// Binding again makes another ReachOf and points the property at the newest one; the older one
// stays a child until the widget goes.
void BindReach(QWidget* widget, std::function<bool()> inReach) {
    auto* reach = new ReachOf(widget, std::move(inReach));
    widget->setProperty(kReachProperty, QVariant::fromValue(static_cast<QObject*>(reach)));
}

void TellReachChanged(QWidget* widget) {
    // A hidden widget sends nothing; the event names invisible and offscreen, the two states
    // MarkOutOfReach sets.
    if (!widget->isVisible()) return;
    QAccessible::State changed;
    changed.invisible = true;
    changed.offscreen = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

bool IsInReach(const QWidget* widget) {
    const auto* reach =
        static_cast<const ReachOf*>(widget->property(kReachProperty).value<QObject*>());
    // value<QObject*>() gives nullptr where no reach was bound, and that reads as in reach.
    return reach == nullptr || reach->InReach();
}

void MarkOutOfReach(const QWidget* widget, QAccessible::State& state) {
    if (IsInReach(widget)) return;
    state.invisible = true;
    state.offscreen = true;
}

}  // namespace platform::qt
