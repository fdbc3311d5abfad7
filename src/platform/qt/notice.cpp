// SPDX-License-Identifier: GPL-3.0-or-later
#include "notice.h"

#include <QAccessible>

#include "accessiblemarks.h"

namespace platform::qt {

Notice::Notice(QWidget* parent) : QWidget(parent) {
    MarkAsNotice(this);
    setGeometry(0, 0, 1, 1);  // draws nothing; a screen reader reads it last
    raise();
    hide();
}

void Notice::Say(const QString& news) {
    setAccessibleName(news);
    if (isHidden()) {
        show();
    } else {
        // Shown anew to assistive technology only: hiding and showing the widget would say the
        // same, at the cost of a round trip to the display server for the mouse at each key.
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    emit Said(news);
}

void Notice::Withdraw() {
    hide();
    setAccessibleName({});
}

}  // namespace platform::qt
