// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

#include "form.h"
#include "notice.h"

namespace platform::qt {

// Tells a screen reader what the form decided is said after an event (Form::Announcement),
// while focus stays where it is: a notification object in the window (`Notice`) shows anew,
// named with the words. (Qt 6.4's AT-SPI bridge sends a description or name change without
// the new text, which Orca cannot speak; a notification that shows is read out by name.) Once
// a screen reader has had time to read it, it hides again, nameless, so that a review of the
// window never finds old news.
class Announcer {
  public:
    // host: the window's client area, which holds the notification object. Only a control in
    // reach (Control::InReach) is told of.
    Announcer(const Form& form, QWidget* host);

    // After each event: says what the form decided is said.
    void Update(const std::vector<Form::Announcement>& said);

    qt::Notice* Notice() const { return notice_; }

  private:
    struct Source {
        const Control* control;
        std::vector<const Label*> read;
        QString said;  // the description, in the user's language
    };
    QString Spoken(const Source& source) const;
    QString Spoken(const Form::Announcement& said) const;

    const Form& form_;
    const QString sentence_;
    const QString noted_;                      // news and the words that qualify its value
    std::map<const Control*, QString> names_;  // translated once
    std::vector<Source> sources_;              // the values whose news is their description
    qt::Notice* notice_;
    QTimer* withdraw_;
};

}  // namespace platform::qt
