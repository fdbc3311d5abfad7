// SPDX-License-Identifier: GPL-3.0-or-later
#include "buttonview.h"

#include <QPushButton>

#include "qtstrings.h"
#include "textfit.h"
#include "twips.h"

namespace platform::qt {

ButtonView::ButtonView(Control& control, QPushButton* button, const std::string& caption,
                       const OptionButton* option, const ViewContext& context)
    : ControlView(control, button, context), button_(button), caption_(caption), option_(option) {
    QObject::connect(button_, &QPushButton::clicked, button_,
                     [this] { Context().dispatch([this] { Model().UserClick(); }); });
}

bool ButtonView::SyncContent() {
    if (option_ != nullptr && button_->isChecked() != option_->Value()) {
        button_->setChecked(option_->Value());
    }
    if (caption_ == shownCaption_) return false;
    shownCaption_ = caption_;
    button_->setText(ToQString(shownCaption_));
    return true;
}

bool ButtonView::IsTabStop() const { return option_ == nullptr || option_->IsTabStop(); }

void ButtonView::Fit() {
    const QSize box = ToPixels(Model().Bounds()).size();
    button_->setFont(FittedFont(Font(), button_->text(), box, false));
}

}  // namespace platform::qt
