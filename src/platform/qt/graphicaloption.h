// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QSize>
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
    // The face's colours, drawn again only when what they follow changes: a paint that drew
    // the face into an image each time took several times as long as the paint itself.
    const std::vector<QColor>& DrawnFace();

    struct FaceKey {
        QSize size;
        qint64 palette = 0;
        const QStyle* style = nullptr;
        bool operator==(const FaceKey&) const = default;
    };
    FaceKey faceKey_;
    std::vector<QColor> face_;
};

}  // namespace platform::qt
