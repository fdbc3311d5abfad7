// SPDX-License-Identifier: GPL-3.0-or-later
#include "deferredend.h"

#include <QCoreApplication>
#include <QEvent>
#include <utility>

namespace platform::qt {
namespace {

// Registered once, so only this class's events carry this type.
const QEvent::Type kEnd = static_cast<QEvent::Type>(QEvent::registerEventType());

}  // namespace

DeferredEnd::DeferredEnd(std::function<void()> end) : end_(std::move(end)) {}

void DeferredEnd::Post() {
    // A second Post before the event is handled is dropped. If RunNow ran first, the queued event
    // finds posted_ false and does nothing.
    if (posted_) return;
    posted_ = true;
    QCoreApplication::postEvent(this, new QEvent(kEnd), Qt::LowEventPriority);
}

void DeferredEnd::RunNow() {
    if (!posted_) return;
    // Cleared before the action, so that the action may Post again.
    posted_ = false;
    end_();
}

bool DeferredEnd::event(QEvent* event) {
    if (event->type() != kEnd) return QObject::event(event);
    RunNow();
    return true;
}

}  // namespace platform::qt
