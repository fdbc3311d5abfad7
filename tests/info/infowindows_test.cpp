// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "scenarios.h"

namespace {

using testing_support::CalcDriver;
using testing_support::RunScenarios;

// Each entry gives a name, the actions taken in order, and the values expected afterwards as name
// and text pairs; a window's Loaded reads 1 while it is open and 0 once OK has closed it.
TEST(InfoWindows, OpenOnceAndCloseWithOk) {
    RunScenarios({
        {"How to use", {"pick mnuHow"}, {{"frmCalc_Help.Loaded", "1"}}},
        {"About beside an open Help, which stays open",
         {"pick mnuHow", "pick mnuAbout"},
         {{"frmCalc_About.Loaded", "1"}, {"frmCalc_Help.Loaded", "1"}}},
        {"About again after OK",
         {"pick mnuAbout", "click cmdClose", "pick mnuAbout"},
         {{"frmCalc_About.Loaded", "1"}}},
        {"OK closes Help", {"pick mnuHow", "click cmdOkay"}, {{"frmCalc_Help.Loaded", "0"}}},
        {"OK closes About", {"pick mnuAbout", "click cmdClose"}, {{"frmCalc_About.Loaded", "0"}}},
        {"the calculator keeps working",
         {"pick mnuHow", "pick mnuAbout", "txtInput1=4", "click optAdd"},
         {{"lblOutput", "4"}, {"frmCalc_Help.Loaded", "1"}}},
    });
}

// The Help window's Load handler is replaced by a counter, so a second pick of the menu while Help
// is open must bring the window forward without loading it again.
TEST(InfoWindows, SecondPickOpensNoSecondCopy) {
    CalcDriver driver;
    int loads = 0;
    driver.help.Load = [&] { ++loads; };
    driver.Do("pick mnuHow");
    driver.Do("pick mnuHow");
    EXPECT_EQ(loads, 1);
}

// Exit unloads the calculator, yet Ended stays 0 while either info window is loaded; it turns 1
// only after Help's cmdOkay and About's cmdClose have both closed theirs.
TEST(InfoWindows, ProcessEndsWhenTheLastWindowCloses) {
    RunScenarios({
        {"Exit with Help open",
         {"pick mnuHow", "click cmdExit"},
         {{"frmCalc.Loaded", "0"}, {"Ended", "0"}, {"frmCalc_Help.Loaded", "1"}}},
        {"then OK",
         {"pick mnuHow", "pick mnuAbout", "click cmdExit", "click cmdOkay"},
         {{"Ended", "0"}}},
        {"then both OK",
         {"pick mnuHow", "pick mnuAbout", "click cmdExit", "click cmdOkay", "click cmdClose"},
         {{"Ended", "1"}}},
    });
}

TEST(InfoWindows, TextsAndPlaces) {
    CalcDriver driver;
    const info::FrmCalcHelp& help = driver.help;
    EXPECT_EQ(help.Caption(), "Help");
    // How to use, with its paragraphs on typing a sum, on numbers and on the keys, fits beside
    // the calculator on a 1600 by 1200 screen at twice the size (800 by 600 pixels of 96 dpi,
    // 15 twips each), frames and title bar included.
    const int helpWidth = help.ClientDesign().width / 15;
    const int helpHeight = help.ClientDesign().height / 15;
    // Widths in twips are divided by 15 to get pixels; the calculator's start width plus Help's
    // width plus 20 pixels of frames must fit in 800.
    EXPECT_LE(calc::FrmCalc::kStartWidth / 15 + helpWidth + 20, 800);
    // Help's client height plus 30 pixels for title bar and frames must fit in 600.
    EXPECT_LE(helpHeight + 30, 600);
    EXPECT_EQ(help.Border(), platform::BorderStyle::FixedToolWindow);
    // The count and the index 14 used below both depend on the order in which Help adds its
    // controls, so adding or reordering one breaks these checks.
    EXPECT_EQ(help.Controls().size(), 19u);
    // An rfind starting at position 0 can only match at 0, so this checks that the caption begins
    // with the text.
    EXPECT_EQ(help.Label1.Caption().rfind("Congratulations on choosing ", 0), 0u);
    EXPECT_NE(help.Label1.Caption().find(".example.com Quarnel - The simple calculator that's "
                                         "different from all the others. "),
              std::string::npos);
    const auto& help6 = *platform::As<platform::Label>(*help.Controls()[14]);
    EXPECT_EQ(help6.Name(), "lblHelp6");
    EXPECT_NE(help6.Caption().find("function        ( + - * / ) below"), std::string::npos);
    const info::FrmCalcAbout& about = driver.about;
    EXPECT_EQ(about.Caption(), "About");
    EXPECT_EQ(about.lblTitle.Caption(), "Quarnel version %1");
    EXPECT_EQ(about.lblTitle.look.captionArgument, "1.9");
    // Places read left, top, width, height, in twips.
    EXPECT_EQ(about.imgLogo.Bounds(), (platform::Place{120, 120, 5115, 1395}));
    EXPECT_EQ(about.cmdClose.Bounds(), (platform::Place{120, 1920, 1730, 375}));
}

}  // namespace
