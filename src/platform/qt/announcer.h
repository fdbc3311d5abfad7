// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "form.h"

namespace platform::qt {

// Tells a screen reader the new answer when a user's action changed it, while focus stays
// where it is: a notification object in the window shows anew, named with the news ("Answer
// 42"), once per change. (Qt 6.4's AT-SPI bridge sends a description or name change without
// the new text, which Orca cannot speak; a notification that shows is read out by name.)
class Announcer {
  public:
    // host: the window's client area, which holds the notification object.
    Announcer(const Form& form, QWidget* host);

    // After each event: compares the announced values with the last event's.
    void Update();

    QWidget* Notice() const { return notice_; }
    // Told of each announcement as it is made (for tests: offscreen, no screen reader listens).
    std::function<void(const QString& news)> listener;

  private:
    std::vector<std::pair<const Control*, std::string>> heard_;  // in description order
    QWidget* notice_;
};

}  // namespace platform::qt
