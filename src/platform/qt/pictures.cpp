// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QStandardPaths>

#include "qtstrings.h"

namespace platform::qt {
namespace {

Q_LOGGING_CATEGORY(lcIcon, "quarnel.icon")

}  // namespace

QIcon BundledIcon(const std::vector<std::string>& pictures) {
    QIcon icon;
    for (const std::string& picture : pictures) icon.addFile(ToQString(picture));
    return icon;
}

QIcon WindowIcon(const std::vector<std::string>& bundled) {
    const QIcon pictures = BundledIcon(bundled);
    const QString id = QGuiApplication::desktopFileName();
    if (bundled.empty() || id.isEmpty()) return pictures;
    // Without a desktop theme (as on the offscreen platform) Qt knows neither a theme nor where
    // themes live: then the common hicolor theme in the XDG data folders is used.
    if (QIcon::themeName().isEmpty()) QIcon::setThemeName("hicolor");
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder : QStandardPaths::locateAll(
             QStandardPaths::GenericDataLocation, "icons", QStandardPaths::LocateDirectory)) {
        if (!paths.contains(folder)) paths.append(folder);
    }
    QIcon::setThemeSearchPaths(paths);
    const bool installed = QIcon::hasThemeIcon(id);
    qCDebug(lcIcon) << "window icon" << id << (installed ? "from the theme" : "bundled");
    return installed ? QIcon::fromTheme(id) : pictures;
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
