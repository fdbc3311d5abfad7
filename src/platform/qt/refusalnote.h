// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "form.h"

class QLabel;
class QWidget;

namespace platform::qt {

// Why the form refused the user's last action (Form::Refuse), in words beside the control it
// was refused at: a note in the tooltip's colours over the client area, under that control,
// or over it where the client ends below. It shows while the form refuses and the control is
// in sight, takes no click and covers what it must for a moment only: the next key, click or
// change ends it.
class RefusalNote {
  public:
    RefusalNote(const Form& form, QWidget* client);

    // After each sync, and as the client changes size. widgetOf: the widget of a control.
    void Sync(const std::function<QWidget*(const Control&)>& widgetOf);

  private:
    void PlaceBeside(const QWidget& widget);

    const Form& form_;
    QWidget* client_;
    QLabel* note_;
    int said_ = 0;  // the form's count of refusals, as last shown
};

}  // namespace platform::qt
