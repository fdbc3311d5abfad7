// SPDX-License-Identifier: GPL-3.0-or-later
#include "commandline.h"

#include <string_view>

#include "platform/translatable.h"

namespace {

// The context each text below is marked in, for the translation to be found by.
constexpr const char* kContext = "CommandLine";

//: The usage's first line. "quarnel" is the command and stays as it is; "[options]" stands
//: for the options listed below it.
constexpr const char* kUsage = QT_TRANSLATE_NOOP("CommandLine", "Usage: quarnel [options]");
//: The usage's second line: what the program is.
constexpr const char* kWhat =
    QT_TRANSLATE_NOOP("CommandLine", "Quarnel, a desktop calculator that chains two equations.");
//: The heading of the usage's list of options.
constexpr const char* kOptions = QT_TRANSLATE_NOOP("CommandLine", "Options:");
//: What -h and --help do, printed after them in the usage's list of options.
constexpr const char* kHelpOption = QT_TRANSLATE_NOOP("CommandLine", "Displays this help.");
//: What -v and --version do, printed after them in the usage's list of options.
constexpr const char* kVersionOption =
    QT_TRANSLATE_NOOP("CommandLine", "Displays version information.");
//: A mistake on the command line, printed after "quarnel: " and followed by the usage. %1 is
//: the option as it was typed but for its leading dashes ("no-such-option"): keep it quoted.
constexpr const char* kUnknownOption = QT_TRANSLATE_NOOP("CommandLine", "Unknown option '%1'.");
//: A mistake on the command line, printed after "quarnel: " and followed by the usage. %1 is
//: an argument that is no option, as it was typed ("sum.txt"; "-h" after "--"): keep it quoted.
constexpr const char* kUnexpectedArgument =
    QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'.");
//: A mistake on the command line, printed after "quarnel: " and followed by the usage. %1 is
//: "h", "help", "v" or "version", an option that takes no value, given one ("--version=2"):
//: keep it quoted.
constexpr const char* kUnexpectedValue =
    QT_TRANSLATE_NOOP("CommandLine", "Unexpected value after '%1'.");

// The options stay in their column in every language; only what they do is translated.
std::string Help(const Translate& translate) {
    const auto line = [&](const char* english) { return translate(kContext, english) + "\n"; };
    std::string help = line(kUsage) + line(kWhat) + "\n" + line(kOptions);
    help += "  -h, --help     " + line(kHelpOption);
    help += "  -v, --version  " + line(kVersionOption);
    return help;
}

// A translated sentence with its argument put in for each "%1", in one pass, so that an
// argument that holds "%1" itself stays as it was typed.
std::string Sentence(const Translate& translate, const char* english, std::string_view argument) {
    const std::string text = translate(kContext, english);
    std::string said;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find("%1", from)) != std::string::npos; from = at + 2) {
        said.append(text, from, at - from).append(argument);
    }
    return said.append(text, from);
}

CommandLine Fail(const Translate& translate, const char* error, std::string_view argument) {
    return {false,
            2,
            {},
            "quarnel: " + Sentence(translate, error, argument) + "\n\n" + Help(translate)};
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
CommandLine FirstRefused(const std::vector<std::string>& arguments, bool qtMayTake,
                         const Translate& translate) {
    bool optionsEnd = false;
    for (std::size_t at = 1; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (!optionsEnd && argument == "--") {
            optionsEnd = true;
            continue;
        }
        const std::string_view name = optionsEnd ? std::string_view() : OptionName(argument);
        if (name.empty()) return Fail(translate, kUnexpectedArgument, argument);
        const std::size_t equals = name.find('=');
        const std::string_view bare = name.substr(0, equals);
        if (equals != std::string_view::npos && (IsHelp(bare) || IsVersion(bare))) {
            return Fail(translate, kUnexpectedValue, bare);
        }
        if (qtMayTake) {
            if (const QtOption* option = FindQtOption(bare)) {
                if (option->takesValue && equals == std::string_view::npos) ++at;
                continue;
            }
        }
        return Fail(translate, kUnknownOption, name);
    }
    return {};
}

}  // namespace

std::string Untranslated(const char*, const char* english) { return english; }

CommandLine ReadOwnOptions(const std::vector<std::string>& arguments, const std::string& version,
                           const Translate& translate) {
    CommandLine result;
    for (std::size_t at = 1; at < arguments.size() && arguments[at] != "--"; ++at) {
        const std::string_view name = OptionName(arguments[at]);
        if (IsHelp(name)) return {false, 0, Help(translate), {}};
        if (IsVersion(name)) result = {false, 0, "quarnel " + version + "\n", {}};
    }
    return result.start ? FirstRefused(arguments, true, translate) : result;
}

CommandLine RefuseLeftOver(const std::vector<std::string>& arguments, const Translate& translate) {
    return FirstRefused(arguments, false, translate);
}
