// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::string_view kHelp =
    "Usage: quarnel [options]\n"
    "Quarnel, a desktop calculator that chains two equations.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Displays this help.\n"
    "  -v, --version  Displays version information.\n";

// The options that QGuiApplication, QApplication and the X11 platform read, with and without
// a value. Qt reads the value as the next argument; only "-style=" and "-stylesheet=" may
// also carry it after "=" (Qt ignores "-platform=offscreen" and the like, unreported).
constexpr std::array<std::string_view, 18> kQtWithValue{"platform",
                                                        "platformpluginpath",
                                                        "platformtheme",
                                                        "plugin",
                                                        "qwindowgeometry",
                                                        "qwindowicon",
                                                        "qwindowtitle",
                                                        "session",
                                                        "display",
                                                        "geometry",
                                                        "name",
                                                        "title",
                                                        "visual",
                                                        "style",
                                                        "stylesheet",
                                                        "qmljsdebugger",
                                                        "dialogs",
                                                        "fontengine"};
constexpr std::array<std::string_view, 5> kQtFlags{"reverse", "widgetcount", "nograb", "dograb",
                                                   "sync"};
constexpr std::array<std::string_view, 2> kQtWithEquals{"style", "stylesheet"};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

CommandLine Fail(const std::string& error) {
    return {false, 2, {}, "quarnel: " + error + "\n\n" + std::string(kHelp)};
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& arguments, const std::string& version) {
    CommandLine result;
    bool optionsEnd = false;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (optionsEnd || argument.size() < 2 || argument[0] != '-') {
            return Fail("Unexpected argument '" + argument + "'.");
        }
        if (argument == "--") {
            optionsEnd = true;
            continue;
        }
        // One dash or two, as Qt reads its own options.
        std::string_view written(argument);
        written.remove_prefix(written.starts_with("--") ? 2 : 1);
        const std::size_t equals = written.find('=');
        const bool hasValue = equals != std::string_view::npos;
        const std::string_view name = hasValue ? written.substr(0, equals) : written;
        if (name == "h" || name == "help" || name == "v" || name == "version") {
            if (hasValue) return Fail("Unexpected value after '" + std::string(name) + "'.");
            // Help wins over the version, and any error over both.
            if (name[0] == 'h') {
                result = {false, 0, std::string(kHelp), {}};
            } else if (result.start) {
                result = {false, 0, "quarnel " + version + "\n", {}};
            }
        } else if (hasValue) {
            if (!Contains(kQtWithEquals, name)) {
                return Fail("Unknown option '" + std::string(written) + "'.");
            }
        } else if (Contains(kQtWithValue, name)) {
            if (++at == arguments.size()) return Fail("Missing value after '" + argument + "'.");
        } else if (!Contains(kQtFlags, name)) {
            return Fail("Unknown option '" + std::string(name) + "'.");
        }
    }
    return result;
}
