// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

// What the command line asks for.
struct CommandLine {
    bool start = true;  // false: end at once with `status`, after printing `out` and `err`
    int status = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// The program's translation of a text marked in a context, as UTF-8; the English itself where
// there is none.
using Translate = std::function<std::string(const char* context, const char* english)>;

// The English of every text, for a session in English or without a display.
std::string Untranslated(const char* context, const char* english);

// The calculator's own options, read before Qt or any window exists, so that -h/--help,
// -v/--version and a mistaken option need no display; help wins over the version, and both
// over a mistake. Qt's own options are left for Qt; anything else is an error with status 2,
// said with the usage. arguments: as main gets them, the program's name first. What is printed
// is in the language of `translate`, all but the version line.
CommandLine ReadOwnOptions(const std::vector<std::string>& arguments, const std::string& version,
                           const Translate& translate = Untranslated);

// What is left once Qt has taken the options it reads (QApplication removes them from argv):
// anything but the calculator's own options is an error with status 2, said with the usage.
CommandLine RefuseLeftOver(const std::vector<std::string>& arguments,
                           const Translate& translate = Untranslated);
