// SPDX-License-Identifier: GPL-3.0-or-later
// How to use read by a screen reader: each numbered step is read with its number, in every
// language, and no number is read apart from its step.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTranslator>
#include <functional>
#include <string>

#include "qtcalc.h"
#include "translation.h"

namespace {

// Each read text of the window, in reading order.
QStringList ReadTexts(QAccessibleInterface* parent) {
    QStringList texts;
    for (int i = 0; i < parent->childCount(); ++i) {
        QAccessibleInterface* child = parent->child(i);
        if (child->role() == QAccessible::StaticText) texts << child->text(QAccessible::Name);
        texts << ReadTexts(child);
    }
    return texts;
}

TEST(HelpSteps, EachStepIsReadWithItsNumber) {
    for (const char* language : {"en", "de", "fr", "es"}) {
        QTranslator translator;
        if (std::string(language) != "en") {
            ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/quarnel_%1.qm").arg(language)));
            QCoreApplication::installTranslator(&translator);
        }
        {
            QtCalc calc;
            calc.Action(calc.form.mnuHow)->trigger();
            const platform::qt::FormWindow& window = *calc.renderer.WindowOf(calc.driver.help);
            const QStringList read =
                ReadTexts(QAccessible::queryAccessibleInterface(window.centralWidget()));
            for (int step = 1; step <= 6; ++step) {
                const QString number = QStringLiteral("%1.").arg(step);
                QString words;
                for (const auto& control : calc.driver.help.Controls()) {
                    if (control->Name() != "lblHelp" + std::to_string(step)) continue;
                    words = platform::qt::Translated(
                        "frmCalc_Help", static_cast<const platform::Label&>(*control).Caption());
                }
                EXPECT_TRUE(read.contains(number + ' ' + words)) << language << ": step " << step;
                EXPECT_FALSE(read.contains(number)) << language << ": " << step << " apart";
            }
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace
