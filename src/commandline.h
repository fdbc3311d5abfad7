// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// What the command line asks for. It is read from the arguments alone, before Qt or any
// window exists, so --help and --version need no display.
struct CommandLine {
    bool start = true;  // false: end at once with `status`, after printing `out` and `err`
    int status = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// arguments: as main gets them, the program's name first. The calculator takes -h/--help and
// -v/--version; Qt's own options (as -platform, -display or -session, with which a session
// manager restores the program) are left for Qt; anything else is an error with status 2.
CommandLine ReadCommandLine(const std::vector<std::string>& arguments, const std::string& version);
