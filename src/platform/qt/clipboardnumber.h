// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QString>
#include <optional>

class QMimeData;

namespace platform::qt {

// The calculator's own copies: the text in the calculator's notation, as plain text for every
// other program and under a type of the calculator's own, by which a paste knows it for its
// own copy and takes it as it is, whatever the window's language.
void CopyNumber(const QString& number, QClipboard::Mode mode = QClipboard::Clipboard);

// The number where `data` is one of the calculator's own copies.
std::optional<QString> OwnNumber(const QMimeData* data);

}  // namespace platform::qt
