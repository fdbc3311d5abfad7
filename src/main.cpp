// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "application.h"
#include "commandline.h"
#include "frmcalc.h"
#include "frmcalcabout.h"
#include "frmcalchelp.h"
#include "language.h"
#include "renderer.h"
#include "version.h"

namespace {

// Prints what the command line says; whether the program goes on.
bool Starts(const CommandLine& commandLine) {
    std::fputs(commandLine.out.c_str(), stdout);
    std::fputs(commandLine.err.c_str(), stderr);
    return commandLine.start;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The session's language is known without Qt's application, so the usage and a mistake
    // are said in it without a display too.
    const Translate translate = platform::qt::TranslationWithoutApplication();
    const CommandLine own =
        ReadOwnOptions(std::vector<std::string>(argv, argv + argc), info::kVersion, translate);
    if (!Starts(own)) return own.status;
    QCoreApplication::setApplicationName("quarnel");  // also the X11 window class
    QCoreApplication::setApplicationVersion(info::kVersion);
    // Lets a Wayland compositor match the windows to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName("com.example.Quarnel");

    QApplication qtApp(argc, argv);  // takes Qt's own options out of argv
    const CommandLine leftOver =
        RefuseLeftOver(std::vector<std::string>(argv, argv + argc), translate);
    if (!Starts(leftOver)) return leftOver.status;
    platform::qt::LoadTranslations(qtApp);
    platform::Application app;
    info::FrmCalcHelp help(app);
    info::FrmCalcAbout about(app);
    calc::FrmCalc frmCalc(app, help, about);
    platform::qt::Renderer renderer(app);

    renderer.Dispatch([&frmCalc] { frmCalc.Show(); });
    return app.Ended() ? 0 : QApplication::exec();
}
