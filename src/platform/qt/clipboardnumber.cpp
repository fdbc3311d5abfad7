// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboardnumber.h"

#include <QApplication>
#include <QMimeData>

namespace platform::qt {
namespace {

const QString kNumberType = QStringLiteral("application/x-quarnel-number");

}  // namespace

void CopyNumber(const QString& number, QClipboard::Mode mode) {
    auto* data = new QMimeData;
    data->setText(number);
    data->setData(kNumberType, number.toUtf8());
    QApplication::clipboard()->setMimeData(data, mode);
}

std::optional<QString> OwnNumber(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(kNumberType)) return std::nullopt;
    return QString::fromUtf8(data->data(kNumberType));
}

}  // namespace platform::qt
