// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QLocale>
#include <QString>
#include <string>
#include <vector>

#include "commandline.h"
#include "language.h"

namespace {

struct Case {
    const char* language;                // as the session names it
    std::vector<std::string> arguments;  // after the program's name
    int status;
    std::string printed;  // the start of standard output, else of standard error
};

const std::string kGermanHelp =
    "Aufruf: quarnel [Optionen]\n"
    "Quarnel, ein Taschenrechner für den Desktop, der zwei Rechenzeilen verkettet.\n"
    "\n"
    "Optionen:\n"
    "  -h, --help     Zeigt diese Hilfe an.\n"
    "  -v, --version  Zeigt die Versionsinformationen an.\n";
// French puts a no-break space (U+00A0) before a colon and inside « ».
const std::string kFrenchHelp =
    "Utilisation\u00a0: quarnel [options]\n"
    "Quarnel, une calculatrice de bureau qui enchaîne deux calculs.\n"
    "\n"
    "Options\u00a0:\n"
    "  -h, --help     Affiche cette aide.\n"
    "  -v, --version  Affiche les informations de version.\n";
const std::string kSpanishHelp =
    "Uso: quarnel [opciones]\n"
    "Quarnel, una calculadora de escritorio que encadena dos cálculos.\n"
    "\n"
    "Opciones:\n"
    "  -h, --help     Muestra esta ayuda.\n"
    "  -v, --version  Muestra la información de la versión.\n";

// The usage and every mistake in the session's language, read before Qt's application exists;
// the version line is the same in all of them.
TEST(CommandLineLanguages, UsageAndMistakesAreSaidInTheSessionsLanguage) {
    const Case cases[] = {
        {"de_DE", {"--help"}, 0, kGermanHelp},
        {"de_AT", {"-h"}, 0, "Aufruf: quarnel [Optionen]\n"},
        {"de_DE", {"--version"}, 0, "quarnel 1.9\n"},
        {"de_DE",
         {"--no-such-option"},
         2,
         "quarnel: Unbekannte Option „no-such-option“.\n\n" + kGermanHelp},
        {"de_DE", {"sum.txt"}, 2, "quarnel: Unerwartetes Argument „sum.txt“.\n\nAufruf:"},
        {"de_DE", {"--version=2"}, 2, "quarnel: Unerwarteter Wert für „version“.\n\nAufruf:"},
        {"fr_FR", {"--help"}, 0, kFrenchHelp},
        {"fr_CA", {"-h"}, 0, "Utilisation\u00a0: quarnel [options]\n"},
        {"fr_FR", {"-v"}, 0, "quarnel 1.9\n"},
        {"fr_FR",
         {"--no-such-option"},
         2,
         "quarnel: Option inconnue «\u00a0no-such-option\u00a0».\n\n" + kFrenchHelp},
        {"fr_FR",
         {"sum.txt"},
         2,
         "quarnel: Argument inattendu «\u00a0sum.txt\u00a0».\n\nUtilisation"},
        {"fr_FR", {"-h=1"}, 2, "quarnel: Valeur inattendue pour «\u00a0h\u00a0».\n\nUtilisation"},
        {"es_ES", {"--help"}, 0, kSpanishHelp},
        {"es_MX", {"-h"}, 0, "Uso: quarnel [opciones]\n"},
        {"es_ES", {"--version"}, 0, "quarnel 1.9\n"},
        {"es_ES",
         {"--no-such-option"},
         2,
         "quarnel: Opción desconocida «no-such-option».\n\n" + kSpanishHelp},
        {"es_ES", {"--", "-h"}, 2, "quarnel: Argumento inesperado «-h».\n\nUso:"},
        {"es_ES", {"--version=2"}, 2, "quarnel: Valor inesperado para «version».\n\nUso:"},
        // An argument that looks like a place for one is put in as it was typed.
        {"de_DE", {"%1"}, 2, "quarnel: Unerwartetes Argument „%1“.\n\nAufruf:"},
        // English, and a language without a translation of the program, say it in English.
        {"en_US",
         {"--no-such-option"},
         2,
         "quarnel: Unknown option 'no-such-option'.\n\nUsage: quarnel [options]\n"},
        {"it_IT", {"--help"}, 0, "Usage: quarnel [options]\n"},
        {"C", {"x"}, 2, "quarnel: Unexpected argument 'x'.\n\nUsage:"},
    };
    for (const Case& c : cases) {
        const Translate translate =
            platform::qt::TranslationWithoutApplication(QLocale(QString::fromLatin1(c.language)));
        std::vector<std::string> arguments{"quarnel"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const CommandLine got = ReadOwnOptions(arguments, "1.9", translate);
        const std::string where = std::string(c.language) + " " + arguments.back();
        EXPECT_FALSE(got.start) << where;
        EXPECT_EQ(got.status, c.status) << where;
        const std::string& printed = c.status == 0 ? got.out : got.err;
        EXPECT_EQ(printed.substr(0, c.printed.size()), c.printed) << where;
    }
}

// What Qt leaves is refused in the same language.
TEST(CommandLineLanguages, WhatQtLeavesIsRefusedInTheSessionsLanguage) {
    const Translate german = platform::qt::TranslationWithoutApplication(QLocale("de_DE"));
    const CommandLine got = RefuseLeftOver({"quarnel", "-session"}, german);
    EXPECT_EQ(got.status, 2);
    const std::string said = "quarnel: Unbekannte Option „session“.\n\nAufruf:";
    EXPECT_EQ(got.err.substr(0, said.size()), said);
}

}  // namespace
