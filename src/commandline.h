// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

// Reads the command line before any window exists, so --help and --version need no display.
// Returns the exit status when the program is to end at once (help, version or an error,
// already printed), or nothing when the calculator is to start. Only Qt's options that pick
// how to reach the desktop (-platform, -display, -platformtheme, -style) are left for Qt.
std::optional<int> ReadCommandLine(int argc, char* argv[]);
