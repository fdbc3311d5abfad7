// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttonview.h"

#include <QPushButton>
#include <utility>

#include "qtstrings.h"
#include "textfit.h"
#include "twips.h"

namespace platform::qt {

ButtonView::ButtonView(Control& control, QPushButton* button, const std::string& caption,
                       std::function<bool()> selected, const ViewContext& context)
    : ControlView(control, button, context),
      button_(button),
      caption_(caption),
      selected_(std::move(selected)) {
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [this] { Context().dispatch([this] { Model().UserClick(); }); });
}

bool ButtonView::SyncContent() {
    if (selected_ && button_->isChecked() != selected_()) button_->setChecked(selected_());
    if (caption_ == shownCaption_) return false;
    shownCaption_ = caption_;
    button_->setText(ToQString(shownCaption_));
    return true;
}

void ButtonView::Fit() {
    const QSize box = ToPixels(Model().Bounds()).size();
    button_->setFont(FittedFont(Font(), button_->text(), box, false));
}

}  // namespace platform::qt
