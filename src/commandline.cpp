// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <string_view>

namespace {

constexpr std::string_view kHelp =
    "Usage: quarnel [options]\n"
    "Quarnel, a desktop calculator that chains two equations.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Displays this help.\n"
    "  -v, --version  Displays version information.\n";

CommandLine Fail(const std::string& error) {
    return {false, 2, {}, "quarnel: " + error + "\n\n" + std::string(kHelp)};
}

// An option's name, written with one dash or two as Qt reads its own; empty for an argument
// that is no option.
std::string_view OptionName(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-' || argument == "--") return {};
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument;
}

bool IsHelp(std::string_view name) { return name == "h" || name == "help"; }
bool IsVersion(std::string_view name) { return name == "v" || name == "version"; }

}  // namespace

CommandLine ReadOwnOptions(const std::vector<std::string>& arguments, const std::string& version) {
    CommandLine result;
    for (std::size_t at = 1; at < arguments.size() && arguments[at] != "--"; ++at) {
        const std::string_view name = OptionName(arguments[at]);
        if (IsHelp(name)) return {false, 0, std::string(kHelp), {}};
        if (IsVersion(name)) result = {false, 0, "quarnel " + version + "\n", {}};
    }
    return result;
}

CommandLine RefuseLeftOver(const std::vector<std::string>& arguments) {
    bool optionsEnd = false;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (!optionsEnd && argument == "--") {
            optionsEnd = true;
            continue;
        }
        const std::string_view name = optionsEnd ? std::string_view() : OptionName(argument);
        if (name.empty()) return Fail("Unexpected argument '" + argument + "'.");
        const std::size_t equals = name.find('=');
        if (equals != std::string_view::npos && (IsHelp(name.substr(0, equals)) ||
                                                 IsVersion(name.substr(0, equals)))) {
            return Fail("Unexpected value after '" + std::string(name.substr(0, equals)) + "'.");
        }
        return Fail("Unknown option '" + std::string(name) + "'.");
    }
    return {};
}
