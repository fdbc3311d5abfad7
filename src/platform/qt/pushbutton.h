// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace platform::qt {

// A command button: Enter on it presses it as Space does (and as on most desktops), though it
// is no default button; either key is reported as it goes down (KeyPressed), held or not, and
// its control decides what it does. Tab reaches it; a click does not take focus from the box
// being typed in.
class PushButton : public QPushButton {
    Q_OBJECT

  public:
    explicit PushButton(QWidget* parent);

    // Whether the click being handled comes from the mouse, not from a key.
    bool ClickedByMouse() const { return byMouse_; }

  signals:
    // Enter or Space went down on it; `repeat`: the key held down repeating.
    void KeyPressed(bool repeat);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool byMouse_ = false;
};

}  // namespace platform::qt
