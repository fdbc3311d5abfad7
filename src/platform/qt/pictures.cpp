// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QFile>

#include "qtstrings.h"

namespace platform::qt {
QIcon BundledIcon(const std::vector<IconImage>& images) {
    QIcon icon;
    // With its size given, an image is not opened until it is drawn.
    for (const IconImage& image : images) {
        icon.addFile(ToQString(image.path), QSize(image.pixels, image.pixels));
    }
    return icon;
}

QPixmap Picture(const std::string& path, qreal devicePixelRatio) {
    const QString file = ToQString(path);
    // Above 1x the @2x drawing, scaled down where needed, is sharper than the 1x one scaled up.
    QString sharp = file;
    sharp.insert(file.lastIndexOf('.'), "@2x");
    if (devicePixelRatio > 1 && QFile::exists(sharp)) {
        QPixmap picture(sharp);
        picture.setDevicePixelRatio(2);
        return picture;
    }
    return QPixmap(file);
}

}  // namespace platform::qt
