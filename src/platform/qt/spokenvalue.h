// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform::qt {

// A value as a tooltip shows it and a screen reader says it: the whole value where it is
// short, else its start and end with its length ("1E+1000…0001 (1,000,003 digits)").
QString SpokenValue(const QString& value);

}  // namespace platform::qt
