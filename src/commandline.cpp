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

// The options QGuiApplication, QApplication or a platform plugin may take, so that the rest
// can be refused before Qt needs a display. Whatever of these Qt leaves (a platform's own
// options where another platform runs) is refused after it has taken its own.
struct QtOption {
    std::string_view name;
    bool takesValue;  // as the next argument, or after "="
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"qmljsdebugger", false},
    {"reverse", false},
    {"widgetcount", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

const QtOption* FindQtOption(std::string_view name) {
    for (const QtOption& option : kQtOptions) {
        if (option.name == name) return &option;
    }
    return nullptr;
}

// The first argument not to be let through, or nothing to refuse. qtMayTake: Qt has yet to
// take its own options.
CommandLine FirstRefused(const std::vector<std::string>& arguments, bool qtMayTake) {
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
        const std::string_view bare = name.substr(0, equals);
        if (equals != std::string_view::npos && (IsHelp(bare) || IsVersion(bare))) {
            return Fail("Unexpected value after '" + std::string(bare) + "'.");
        }
        if (qtMayTake) {
            if (const QtOption* option = FindQtOption(bare)) {
                if (option->takesValue && equals == std::string_view::npos) ++at;
                continue;
            }
        }
        return Fail("Unknown option '" + std::string(name) + "'.");
    }
    return {};
}

}  // namespace

CommandLine ReadOwnOptions(const std::vector<std::string>& arguments, const std::string& version) {
    CommandLine result;
    for (std::size_t at = 1; at < arguments.size() && arguments[at] != "--"; ++at) {
        const std::string_view name = OptionName(arguments[at]);
        if (IsHelp(name)) return {false, 0, std::string(kHelp), {}};
        if (IsVersion(name)) result = {false, 0, "quarnel " + version + "\n", {}};
    }
    return result.start ? FirstRefused(arguments, true) : result;
}

CommandLine RefuseLeftOver(const std::vector<std::string>& arguments) {
    return FirstRefused(arguments, false);
}
