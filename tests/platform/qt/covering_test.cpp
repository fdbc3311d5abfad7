// SPDX-License-Identifier: GPL-3.0-or-later
// What lies over the controls at the window's start size (a refusal's words, a value's mark,
// the MR buttons over the value boxes) covers nothing a person may click or read, in every
// language; the fit test checks the same in each state it reaches.
#include <gtest/gtest.h>

#include <QApplication>
#include <initializer_list>

#include "qtcalc.h"
#include "uncovered.h"
#include "windowlanguage.h"

namespace {

TEST(Languages, RefusalsMarksAndRecallCoverNothing) {
    const struct {
        const char* state;
        std::initializer_list<const char*> actions;
        const char* keys = "";  // typed after them, as a person types them
    } states[] = {
        {"after 5/0+3+", {}, "5/0+3+"},
        {"with the memory shown and MR over a long value",
         {"txtInput1=12345678", "click optAdd", "txtInput2=12345678", "click cmdMemPlus1",
          "click txtInput2"}},
        {"with a value carried from one read in part",
         {"txtInput1=5", "click optAdd", "txtInput2=3", "click cmdMemPlus1", "txtInput2=12.5x",
          "click optAdd2", "txtInput3=1", "click cmdUpload", "click txtInput1"}},
        {"after a refusal with the memory shown",
         {"txtInput1=7", "click optAdd", "txtInput2=1", "click cmdMemPlus1", "txtInput1=0",
          "txtInput2=0", "click txtInput1"},
         "5/0+3+"},
    };
    for (const char* locale : {"C", "de_DE", "fr_FR", "es_ES"}) {
        const WindowLanguage language(locale);
        for (const auto& s : states) {
            QtCalc calc;
            for (const char* action : s.actions) {
                calc.renderer.Dispatch([&] { calc.driver.Do(action); });
            }
            calc.Type(s.keys);
            QApplication::processEvents();
            ExpectNothingCovered(*calc.Window().centralWidget(),
                                 std::string(locale) + " " + s.state);
        }
    }
}

}  // namespace
