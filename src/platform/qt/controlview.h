// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QWidget>

class QLineEdit;
#include <functional>
#include <string>

#include "control.h"
#include "twips.h"

namespace platform::qt {

using Dispatch = std::function<void(const std::function<void()>&)>;

// The widget that shows one control, and what it last showed of it: Sync() touches the widget
// only where the control changed since.
class ControlView {
  public:
    // parent: the window's client area, or the view of the control's frame.
    ControlView(Control& control, QWidget* parent, const QFont& windowFont, Dispatch dispatch);

    Control& Model() const { return control_; }
    QWidget* Widget() const { return widget_; }
    void Sync();
    // A label's text must fit above the controls drawn over its lower part.
    void SetTextHeight(int twips) {
        textHeight_ = twips;
        FitFont();
    }
    // A value may use only this width of its own, up to where a neighbour begins.
    void SetTextWidth(int twips);
    // Where the parent lies in the client area, in pixels, when it is not the client itself.
    void SetOrigin(QPoint origin) {
        origin_ = origin;
        widget_->setGeometry(ToPixels(place_).translated(-origin_));
    }

  private:
    QWidget* Create(QWidget* parent);
    QWidget* CreateTextBox(QWidget* parent);
    static QWidget* CreateCaption(QWidget* parent);
    void ShowValue();
    static void SelectLoneZero(QLineEdit* edit);
    void Describe();
    const std::string& Shown() const;  // the text or caption the control holds now
    void ShowText(const std::string& text);
    void FitFont();

    Control& control_;
    QFont windowFont_;  // also the smallest a value is drawn in
    QFont font_;
    Dispatch dispatch_;
    QWidget* widget_;
    std::string text_;
    Place place_{-1, -1, -1, -1};
    int textHeight_ = -1;  // twips; -1: the control's own height
    int textWidth_ = -1;   // twips; -1: the control's own width
    bool syncing_ = false;
    QPoint origin_;  // the renderer itself is setting the widget
};

}  // namespace platform::qt
