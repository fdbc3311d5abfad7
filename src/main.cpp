#include <QApplication>

#include "application.h"
#include "frmcalc.h"
#include "frmcalcabout.h"
#include "frmcalchelp.h"
#include "renderer.h"

int main(int argc, char* argv[]) {
    QApplication qtApp(argc, argv);
    platform::Application app;
    info::FrmCalcHelp help(app);
    info::FrmCalcAbout about(app);
    calc::FrmCalc frmCalc(app, help, about);
    platform::qt::Renderer renderer(app);

    renderer.Dispatch([&frmCalc] { frmCalc.Show(); });
    return app.Ended() ? 0 : QApplication::exec();
}
