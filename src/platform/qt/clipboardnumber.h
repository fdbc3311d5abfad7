// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QClipboard>
#include <QString>
#include <optional>

class QMimeData;

namespace platform::qt {

// The calculator's own copies: the text in the calculator's notation, as plain text for every
// other program and under a type of the calculator's own, by which a paste knows it for its
// own copy and takes it as it is, whatever the window's language. `mark`: the words on the
// value, as the form says them (a label's struck words, else its dotted ones), carried beside
// it for a paste into the calculator, which makes them the box's footnote; plain text carries
// none.
void CopyNumber(const QString& number, QClipboard::Mode mode = QClipboard::Clipboard,
                const QString& mark = {});

// The number where `data` is one of the calculator's own copies.
std::optional<QString> OwnNumber(const QMimeData* data);
// The mark that one of the calculator's own copies carries; empty: none.
QString OwnMark(const QMimeData* data);

}  // namespace platform::qt
