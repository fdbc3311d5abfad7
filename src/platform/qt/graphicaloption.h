// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <vector>

#include "pushbutton.h"

namespace platform::qt {

// A graphical option button. It is checked only by the renderer's sync, never by Qt itself, so
// a click reaches the control whatever the state. Drawn down in the highlight colour while
// selected; the arrow keys move within its group (the graphical options of its parent widget)
// as the buttons are drawn, and select the one they reach, as a click does.
class GraphicalOption : public PushButton {
    Q_OBJECT

  public:
    explicit GraphicalOption(QWidget* parent);

  protected:
    void nextCheckState() override {}
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    std::vector<QColor> DrawnFace() const;
};

}  // namespace platform::qt
