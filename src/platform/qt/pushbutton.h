// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace platform::qt {

// A command button: Enter on it presses it as Space does (and as on most desktops), though it
// is no default button.
class PushButton : public QPushButton {
    Q_OBJECT

  public:
    explicit PushButton(QWidget* parent);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace platform::qt
