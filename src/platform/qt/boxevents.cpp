// SPDX-License-Identifier: GPL-3.0-or-later
#include "boxevents.h"

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <utility>

namespace platform::qt {
namespace {

// Text that an input method commits whole is typed key by key, so it passes the same rules
// as typed text ("6*7" chooses the operator and moves on); each key goes where the focus is
// by then. Composing, and a commit that replaces text, stay the input method's.
bool CommitAsKeys(const QInputMethodEvent& event) {
    if (event.commitString().isEmpty() || !event.preeditString().isEmpty() ||
        event.replacementLength() != 0) {
        return false;
    }
    for (const QChar c : event.commitString()) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr) break;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(focused, &press);
        QApplication::sendEvent(focused, &release);
    }
    return true;
}

}  // namespace

bool BoxEvents::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
            if (onKey_(*static_cast<QKeyEvent*>(event))) return true;
            break;
        case QEvent::InputMethod:
            if (CommitAsKeys(*static_cast<QInputMethodEvent*>(event))) return true;
            break;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) break;
            watched->event(event);
            onClick_();
            return true;
        case QEvent::FocusIn:
            onFocus_(true);
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) {
                watched->event(event);
                onBack_();
                return true;
            }
            break;
        case QEvent::FocusOut: {
            onLeaving_();
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
                reason != Qt::MenuBarFocusReason) {
                onFocus_(false);
            }
            break;
        }
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform::qt
