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

TEST(CommandLine, WhatEachArgumentListAsksFor) {
    const Case cases[] = {
        {{}, true, 0, ""},
        {{"--help"}, false, 0, "Usage: quarnel [options]\n"},
        {{"-h"}, false, 0, "Usage: quarnel [options]\n"},
        {{"-help"}, false, 0, "Usage: quarnel [options]\n"},
        {{"--version"}, false, 0, "quarnel 1.9\n"},
        {{"-v"}, false, 0, "quarnel 1.9\n"},
        // Qt's own options, as a session manager or a user gives them, are left for Qt.
        {{"-session", "10d3f2a4b5000170000001_1"}, true, 0, ""},
        {{"--session", "id", "-name", "calc"}, true, 0, ""},
        {{"-platform", "offscreen"}, true, 0, ""},
        {{"-display", ":1", "-style", "fusion", "-reverse"}, true, 0, ""},
        {{"-stylesheet=a.qss", "-qwindowgeometry", "300x200+0+0", "-widgetcount"}, true, 0, ""},
        {{"--style=fusion"}, true, 0, ""},
        // "=" only where Qt reads it: anywhere else Qt would ignore the option unreported.
        {{"-session=10d3f2a4b5"}, false, 2, "quarnel: Unknown option 'session=10d3f2a4b5'."},
        {{"-platform=offscreen"}, false, 2, "quarnel: Unknown option 'platform=offscreen'."},
        {{"-geometry=300x200"}, false, 2, "quarnel: Unknown option 'geometry=300x200'."},
        {{"--display=:0"}, false, 2, "quarnel: Unknown option 'display=:0'."},
        {{"-qwindowtitle=Sums"}, false, 2, "quarnel: Unknown option 'qwindowtitle=Sums'."},
        // Anything else is refused with the usage.
        {{"--frobnicate"}, false, 2, "quarnel: Unknown option 'frobnicate'.\n\nUsage:"},
        {{"-reverse=yes"}, false, 2, "quarnel: Unknown option 'reverse=yes'."},
        {{"--version=2"}, false, 2, "quarnel: Unexpected value after 'version'."},
        {{"-session"}, false, 2, "quarnel: Missing value after '-session'."},
        {{"sum.txt"}, false, 2, "quarnel: Unexpected argument 'sum.txt'."},
        {{"-"}, false, 2, "quarnel: Unexpected argument '-'."},
        {{"--", "-h"}, false, 2, "quarnel: Unexpected argument '-h'."},
        {{"-platform", "offscreen", "-x"}, false, 2, "quarnel: Unknown option 'x'."},
        {{"-h", "-x"}, false, 2, "quarnel: Unknown option 'x'."},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"quarnel"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        std::string where;
        for (const std::string& argument : c.arguments) where += argument + " ";
        const CommandLine read = ReadCommandLine(arguments, "1.9");
        EXPECT_EQ(read.start, c.start) << where;
        EXPECT_EQ(read.status, c.status) << where;
        const std::string& printed = c.status == 0 ? read.out : read.err;
        EXPECT_EQ(printed.substr(0, c.printed.size()), c.printed) << where;
        if (c.start) {
            EXPECT_EQ(read.out + read.err, "") << where;
        }
    }
}

}  // namespace
