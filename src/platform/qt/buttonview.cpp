// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttonview.h"

#include <QPushButton>

#include "pushbutton.h"
#include "textfit.h"
#include "twips.h"

namespace platform::qt {

// A button's caption is fixed once the window is described: it is shown once, here.
ButtonView::ButtonView(Control& control, QPushButton* button, const Text& caption,
                       const OptionButton* option, const ViewContext& context)
    : ControlView(control, button, context), button_(button), option_(option) {
    // The caption is set once here and never again, so SyncContent never reports a content change
    // and never asks for a refit on the caption's account.
    button_->setText(Translated(caption));
    // The connection lasts only as long as Lifetime() does, so the handler cannot run after the
    // view's lifetime object is gone.
    QObject::connect(button_, &QPushButton::clicked, Lifetime(), [this] {
        // This is null when the widget is a plain QPushButton; every click from such a widget is
        // then treated as a non-mouse click.
        auto* pushButton = qobject_cast<PushButton*>(button_);
        OptionButton* chosen = As<OptionButton>(Model());
        // Only a mouse click on an option button goes to UserMouseClick. Every other click,
        // including one from the keyboard or from assistive technology and any click on a command
        // button, goes to UserClick.
        if (chosen != nullptr && pushButton != nullptr && pushButton->ClickedByMouse()) {
            Context().dispatch([chosen] { chosen->UserMouseClick(); });
        } else {
            Context().dispatch([this] { Model().UserClick(); });
        }
    });
    // Key presses are reported only by the PushButton subclass, so a plain QPushButton passes no
    // key to the model.
    if (auto* pushButton = qobject_cast<PushButton*>(button_)) {
        QObject::connect(pushButton, &PushButton::KeyPressed, Lifetime(), [this](bool repeat) {
            Context().dispatch([this, repeat] { Model().UserPressKey(repeat); });
        });
    }
}

bool ButtonView::SyncContent() {
    // The widget follows the model's value and not the reverse. Comparing first avoids calling
    // setChecked when nothing has changed.
    if (option_ != nullptr && button_->isChecked() != option_->Value()) {
        button_->setChecked(option_->Value());
    }
    return false;
}

void ButtonView::Fit() {
    const QSize box = ToPixels(Model().Bounds()).size();
    // The caption is fitted to the model's bounds in pixels, not to the widget's current size.
    button_->setFont(FittedFont(Font(), button_->text(), box, false));
}

}  // namespace platform::qt
