// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictureview.h"

#include <QLabel>

#include "pictures.h"

namespace platform::qt {

PictureView::PictureView(Image& image, QWidget* parent, const ViewContext& context)
    : ControlView(image, new QLabel(parent), context) {
    auto* picture = static_cast<QLabel*>(Widget());
    // The parent's device pixel ratio picks the @2x file where one exists; scaled contents stretch
    // the picture to the label's size.
    picture->setPixmap(Picture(image.Picture(), parent->devicePixelRatioF()));
    picture->setScaledContents(true);
}

}  // namespace platform::qt
