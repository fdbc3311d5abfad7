// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboardnumber.h"

#include <QApplication>
#include <QMimeData>

namespace platform::qt {
namespace {

// A private MIME type marks a copy as the calculator's own. The plain text set beside it is what
// other programs read.
const QString kNumberType = QStringLiteral("application/x-quarnel-number");
const QString kMarkType = QStringLiteral("application/x-quarnel-mark");

}  // namespace

void CopyNumber(const QString& number, QClipboard::Mode mode, const QString& mark) {
    auto* data = new QMimeData;
    data->setText(number);
    // The same number is stored twice: as plain text and as UTF-8 under the private type.
    data->setData(kNumberType, number.toUtf8());
    // An empty mark stores no mark entry at all. OwnMark then reads the missing format as empty.
    if (!mark.isEmpty()) data->setData(kMarkType, mark.toUtf8());
    QApplication::clipboard()->setMimeData(data, mode);
}

std::optional<QString> OwnNumber(const QMimeData* data) {
    if (data == nullptr || !data->hasFormat(kNumberType)) return std::nullopt;
    return QString::fromUtf8(data->data(kNumberType));
}

QString OwnMark(const QMimeData* data) {
    // A mark is trusted only on data that also carries the calculator's number, so a mark without
    // a number reads as empty.
    if (!OwnNumber(data)) return {};
    return QString::fromUtf8(data->data(kMarkType));
}

}  // namespace platform::qt
