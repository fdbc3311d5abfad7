// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string>
#include <vector>

#include "iconimage.h"

namespace platform::qt {

// The icon of the bundled images. Their pixels are read only when the window system asks.
QIcon BundledIcon(const std::vector<IconImage>& images);

// A picture, from its @2x drawing (Qt's naming) on a screen scaled above 1x.
QPixmap Picture(const std::string& path, qreal devicePixelRatio);

}  // namespace platform::qt
