// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmcalcabout.h"

#include <string>

#include "translatable.h"
#include "version.h"

namespace info {

using platform::Place;

FrmCalcAbout::FrmCalcAbout(platform::Application& app)
    //: Title of the About window: as the "About" item of the Help menu that opens it
    : Form(app, "frmCalc_About", QT_TRANSLATE_NOOP("frmCalc_About", "About"), {0, 0, 5370, 2400},
           platform::BorderStyle::FixedToolWindow),
      imgLogo(
          Add<platform::Image>("imgLogo", Place{120, 120, 5115, 1395}, ":/quarnel/about-logo.png")),
      lblTitle(Add<platform::Label>("lblTitle", Place{120, 1610, 1695, 255},
                                    //: %1 is the version number ("1.9"); one line
                                    QT_TRANSLATE_NOOP("frmCalc_About", "Quarnel version %1"))),
      lblDesc2(Add<platform::Label>(
          "lblDesc2", Place{2040, 1610, 3015, 735},
          //: The store is the list of the last three equations (the history)
          QT_TRANSLATE_NOOP("frmCalc_About", "Two chained equations, a memory and a store."))),
      cmdClose(Add<platform::CommandButton>("cmdClose", Place{120, 1920, 1730, 375},
                                            QT_TRANSLATE_NOOP("frmCalc_About", "OK"))) {
    lblTitle.look.captionArgument = kVersion;  // the translator places the version
    const platform::Font arial{"Arial", 8.25};
    imgLogo.meaning.accessibleName = "Quarnel";
    lblTitle.look.font = arial;
    lblDesc2.look.font = arial;
    tabOrder = {&cmdClose};
    cmdClose.Click = [this] { Unload(); };
    keyCommands.push_back({"Esc", [this] { platform::Raise(cmdClose.Click); }});
}

}  // namespace info
