// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form.h"

namespace platform::qt {

// Tells a screen reader the new answer when a user's action changed it, while focus stays
// where it is: the focused widget's accessible description becomes the news ("Answer 42"),
// which screen readers speak for the focused object, once per change. When focus moves on, the
// widget gets its own description back (said of an object without focus, which nothing reads
// out).
class Announcer {
  public:
    explicit Announcer(const Form& form);

    // After each event: compares the announced values with the last event's.
    void Update(QWidget* focused);

    // Told of each announcement as it is made (for tests: offscreen, no screen reader listens).
    std::function<void(QWidget* focused, const QString& news)> listener;

  private:
    void Restore();

    const Form& form_;
    std::vector<std::pair<const Control*, std::string>> heard_;  // in description order
    QPointer<QWidget> speaker_;
    QString ownDescription_;
    QMetaObject::Connection focusWatch_;
};

}  // namespace platform::qt
