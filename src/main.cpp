// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>

#include "application.h"
#include "commandline.h"
#include "frmcalc.h"
#include "frmcalcabout.h"
#include "frmcalchelp.h"
#include "renderer.h"
#include "version.h"

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName("quarnel");  // also the X11 window class
    QCoreApplication::setApplicationVersion(info::kVersion);
    QGuiApplication::setApplicationDisplayName("Quarnel");
    // Lets a Wayland compositor match the windows to the desktop entry and its icon.
    QGuiApplication::setDesktopFileName("com.example.Quarnel");
    if (const std::optional<int> status = ReadCommandLine(argc, argv)) return *status;

    QApplication qtApp(argc, argv);
    platform::Application app;
    info::FrmCalcHelp help(app);
    info::FrmCalcAbout about(app);
    calc::FrmCalc frmCalc(app, help, about);
    platform::qt::Renderer renderer(app);

    renderer.Dispatch([&frmCalc] { frmCalc.Show(); });
    return app.Ended() ? 0 : QApplication::exec();
}
