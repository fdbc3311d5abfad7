// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTimer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "form.h"
#include "notice.h"

namespace platform::qt {

// Tells a screen reader a value that a user's action changed (a label whose changes are news),
// and the words the form says beside a control (Form::SayBeside), while focus stays where it
// is: a notification object in the window (`Notice`) shows anew, named with the news (the
// label's description and value, and the words that qualify it), once per change, and what
// the form asks to be told again. (Qt 6.4's AT-SPI bridge sends a description or name change
// without the new text, which Orca cannot speak; a notification that shows is read out by
// name.) Once a screen reader has had time to read it, it hides again, nameless, so that a
// review of the window never finds old news.
class Announcer {
  public:
    // host: the window's client area, which holds the notification object. Only a change of a
    // control in reach (Control::InReach) is news.
    Announcer(const Form& form, QWidget* host);

    // After each event: compares the announced values with the last event's, and says what
    // the form asked to be told again (`asked`).
    void Update(const std::vector<const Control*>& asked = {});

    qt::Notice* Notice() const { return notice_; }

  private:
    struct Source;
    QString Spoken(const Source& source) const;

    struct Source {
        const Control* control;
        std::vector<const Label*> watched;
        std::vector<const Label*> read;
        std::vector<std::string> heard;  // the watched captions at the last event
        QString said;                    // the description, in the user's language
    };
    const Form& form_;
    const QString sentence_;
    const QString noted_;                      // news and the words that qualify its value
    std::map<const Control*, QString> names_;  // translated once, for what the form asks
    std::vector<Source> sources_;              // in description order
    qt::Notice* notice_;
    QTimer* withdraw_;
    int timesHeard_;  // the form's count of words said beside a control at the last event
};

}  // namespace platform::qt
