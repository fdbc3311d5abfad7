// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    std::vector<std::string> arguments;  // after the program's name
    bool start;
    int status;
    std::string printed;  // the start of standard output, else of standard error
};

void Check(const Case& c, CommandLine (*read)(const std::vector<std::string>&)) {
    std::vector<std::string> arguments{"quarnel"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    std::string where;
    for (const std::string& argument : c.arguments) where += argument + " ";
    const CommandLine got = read(arguments);
    EXPECT_EQ(got.start, c.start) << where;
    EXPECT_EQ(got.status, c.status) << where;
    const std::string& printed = c.status == 0 ? got.out : got.err;
    EXPECT_EQ(printed.substr(0, c.printed.size()), c.printed) << where;
    if (c.start) {
        EXPECT_EQ(got.out + got.err, "") << where;
    }
}

// Before Qt starts, so without a display: help and the version are read, Qt's own options are
// left for Qt, and anything else is refused with the usage.
TEST(CommandLine, OwnOptionsAreReadBeforeQt) {
    const Case cases[] = {
        {{}, true, 0, ""},
        {{"--help"}, false, 0, "Usage: quarnel [options]\n"},
        {{"-h"}, false, 0, "Usage: quarnel [options]\n"},
        {{"-help"}, false, 0, "Usage: quarnel [options]\n"},
        {{"--version"}, false, 0, "quarnel 1.9\n"},
        {{"-v"}, false, 0, "quarnel 1.9\n"},
        {{"-v", "-h"}, false, 0, "Usage:"},
        {{"-h", "-v"}, false, 0, "Usage:"},
        {{"-platform", "offscreen", "-icon", "x.png", "-style=fusion", "--reverse"}, true, 0, ""},
        {{"-session", "id", "-qwindowtitle", "Sums", "-stylesheet", "none.qss"}, true, 0, ""},
        {{"-x", "--version"}, false, 0, "quarnel 1.9\n"},
        {{"--no-such-option"}, false, 2, "quarnel: Unknown option 'no-such-option'.\n\nUsage:"},
        {{"-platform", "offscreen", "-x"}, false, 2, "quarnel: Unknown option 'x'."},
        {{"-session", "id", "sum.txt"}, false, 2, "quarnel: Unexpected argument 'sum.txt'."},
        {{"--", "-h"}, false, 2, "quarnel: Unexpected argument '-h'."},
        {{"--version=2"}, false, 2, "quarnel: Unexpected value after 'version'."},
    };
    for (const Case& c : cases) {
        Check(c, [](const std::vector<std::string>& arguments) {
            return ReadOwnOptions(arguments, "1.9");
        });
    }
}

// After Qt has taken its own: whatever is left is refused with the usage.
TEST(CommandLine, WhatQtLeavesIsRefused) {
    const Case cases[] = {
        {{}, true, 0, ""},
        {{"--"}, true, 0, ""},
        {{"--frobnicate"}, false, 2, "quarnel: Unknown option 'frobnicate'.\n\nUsage:"},
        {{"-session=10d3f2a4b5"}, false, 2, "quarnel: Unknown option 'session=10d3f2a4b5'."},
        {{"-session"}, false, 2, "quarnel: Unknown option 'session'."},
        {{"--version=2"}, false, 2, "quarnel: Unexpected value after 'version'."},
        {{"-h=1"}, false, 2, "quarnel: Unexpected value after 'h'."},
        {{"sum.txt"}, false, 2, "quarnel: Unexpected argument 'sum.txt'."},
        {{"-"}, false, 2, "quarnel: Unexpected argument '-'."},
        {{"--", "-h"}, false, 2, "quarnel: Unexpected argument '-h'."},
        {{"-x", "sum.txt"}, false, 2, "quarnel: Unknown option 'x'."},
    };
    for (const Case& c : cases) {
        Check(c,
              [](const std::vector<std::string>& arguments) { return RefuseLeftOver(arguments); });
    }
}

}  // namespace
