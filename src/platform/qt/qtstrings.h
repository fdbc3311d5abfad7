// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

namespace platform::qt {

// The forms hold UTF-8; Qt holds UTF-16.
inline QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace platform::qt
