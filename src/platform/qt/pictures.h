// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPixmap>
#include <string>
#include <vector>

namespace platform::qt {

// The icon of the bundled images.
QIcon BundledIcon(const std::vector<std::string>& pictures);

// A window's icon: the desktop theme's icon of the application's ID where it is installed,
// else the bundled images. Reading the theme takes a moment, so a window shows first with
// the bundled icon (the same pictures).
QIcon WindowIcon(const std::vector<std::string>& bundled);

// A picture, from its @2x drawing (Qt's naming) on a screen scaled above 1x.
QPixmap Picture(const std::string& path, qreal devicePixelRatio);

}  // namespace platform::qt
