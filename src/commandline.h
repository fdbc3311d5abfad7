// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the command line asks for.
struct CommandLine {
    bool start = true;  // false: end at once with `status`, after printing `out` and `err`
    int status = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// The calculator's own options, read before Qt or any window exists, so that -h/--help,
// -v/--version and a mistaken option need no display; help wins over the version, and both
// over a mistake. Qt's own options are left for Qt; anything else is an error with status 2,
// said with the usage. arguments: as main gets them, the program's name first.
CommandLine ReadOwnOptions(const std::vector<std::string>& arguments, const std::string& version);

// What is left once Qt has taken the options it reads (QApplication removes them from argv):
// anything but the calculator's own options is an error with status 2, said with the usage.
CommandLine RefuseLeftOver(const std::vector<std::string>& arguments);
