// SPDX-License-Identifier: GPL-3.0-or-later
// Every shipped language: each text of every window is translated, fits its room and is drawn
// no smaller than the window's font (or than English draws it, where the design itself is
// tight); numbers stay the calculator's.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <climits>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "announcer.h"
#include "coverage.h"
#include "language.h"
#include "menubar.h"
#include "pastednumber.h"
#include "qtcalc.h"
#include "spokenvalue.h"
#include "twips.h"
#include "uncovered.h"
#include "valuelabel.h"
#include "windowlanguage.h"

namespace {

// A language for the life of the fixture: its translation installed, as the program does.
class Language {
  public:
    explicit Language(const std::string& code) {
        if (code == "en") return;
        EXPECT_TRUE(translator_.load(QString::fromStdString(":/i18n/quarnel_" + code + ".qm")))
            << code;
        QCoreApplication::installTranslator(&translator_);
    }
    ~Language() { QCoreApplication::removeTranslator(&translator_); }

  private:
    QTranslator translator_;
};

// The languages the program ships, as built into it; English, its own, is not among them.
std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> codes;
    const QStringList files = QDir(":/i18n").entryList({"quarnel_*.qm"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        codes.push_back(file.mid(8, file.size() - 11).toStdString());  // quarnel_XX.qm
    }
    return codes;
}

// Each translation in the sources is built into the program (its file in the list of
// translations/CMakeLists.txt), so every test below runs in it.
TEST(Languages, EveryTranslationIsShipped) {
    std::vector<std::string> sources;
    const QStringList files =
        QDir(QUARNEL_TRANSLATIONS_DIR).entryList({"quarnel_*.ts"}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        sources.push_back(file.mid(8, file.size() - 11).toStdString());
    EXPECT_FALSE(sources.empty());
    EXPECT_EQ(ShippedLanguages(), sources);
}

struct Drawn {
    QString text;
    int pixels = 0;
};

// What each caption and button of the three windows draws, by form and control name; each
// checked against its room on the way (a caption's room ends a gap short of a neighbour), in every
// state a person can reach: at the start, with three equations stored, the memory shown, a kept
// answer and a value read only in part, with a number carried from it and an action refused,
// in Simple mode, maximized, and with How to use and About open; what lies over the controls
// covers none of them.
std::map<std::string, Drawn> DrawnTexts(const std::string& language) {
    Language installed(language);
    QtCalc calc;
    std::map<std::string, Drawn> drawn;
    auto check = [&](const std::string& state) {
        QApplication::processEvents();
        for (const platform::Form* form :
             {static_cast<const platform::Form*>(&calc.form),
              static_cast<const platform::Form*>(&calc.driver.help),
              static_cast<const platform::Form*>(&calc.driver.about)}) {
            const platform::qt::FormWindow* window = calc.renderer.WindowOf(*form);
            if (window == nullptr) continue;
            ExpectNothingCovered(*window->centralWidget(), language + " " + state);
            for (const auto& control : form->Controls()) {
                QWidget* widget = window->WidgetOf(*control);
                if (!control->Visible()) continue;
                // What a person hears or reads on hovering, beside what is drawn.
                const std::string said = form->Name() + "." + control->Name() + ".said.";
                drawn[said + "tooltip"] = {widget->toolTip(), 0};
                drawn[said + "name"] = {widget->accessibleName(), 0};
                drawn[said + "description"] = {widget->accessibleDescription(), 0};
                const std::string where =
                    language + " " + state + ": " + form->Name() + "." + control->Name();
                const QSize box = platform::qt::ToPixels(control->Bounds()).size();
                QString text;
                if (auto* button = qobject_cast<QPushButton*>(widget)) {
                    text = button->text();
                    EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(text), box.width() - 4)
                        << where << ": " << text.toStdString();
                } else if (auto* label = qobject_cast<QLabel*>(widget);
                           label != nullptr &&
                           qobject_cast<platform::qt::ValueLabel*>(widget) == nullptr &&
                           label->pixmap().isNull()) {
                    text = label->text();
                    const int twipsHigh = platform::qt::UncoveredHeight(*control, *form);
                    const int room = platform::qt::ToPixels(twipsHigh);
                    // Up to where a control drawn over it begins (the store's "Clr").
                    const int wide = platform::qt::UncoveredWidth(*control, twipsHigh, *form);
                    const int width = std::min(
                        box.width(), wide < 0 ? box.width() : platform::qt::ToPixels(wide));
                    const int frame = 2 * label->frameWidth();
                    const QRect needed = QFontMetrics(label->font())
                                             .boundingRect(QRect(0, 0, width - frame, INT_MAX),
                                                           Qt::TextWordWrap | Qt::AlignLeft, text);
                    EXPECT_LE(needed.width(), width - frame) << where << ": " << text.toStdString();
                    // The label itself wraps its text there, a gap short of its neighbour.
                    EXPECT_LE(label->contentsRect().width(), width - frame)
                        << where << ": laid out wider than its room";
                    EXPECT_LE(needed.height(), std::max(room, QFontMetrics(label->font()).height()))
                        << where << ": " << text.toStdString();
                } else {
                    continue;
                }
                drawn[form->Name() + "." + control->Name()] = {
                    text, QFontInfo(widget->font()).pixelSize()};
            }
            for (QAction* menu :
                 window->menuWidget() ? window->menuBar()->actions() : QList<QAction*>()) {
                drawn[form->Name() + ".menu." + menu->text().toStdString()] = {menu->text(), 0};
            }
            if (const platform::qt::Announcer* news = window->NewsAnnouncer()) {
                drawn[form->Name() + ".said.news " + state] = {news->Notice()->accessibleName(), 0};
            }
        }
    };
    auto act = [&](std::initializer_list<const char*> actions) {
        for (const char* action : actions) {
            calc.renderer.Dispatch([&] { calc.driver.Do(action); });
        }
    };
    check("at the start");
    act({"txtInput1=1", "click optAdd", "txtInput2=2", "click cmdEnter", "click cmdEnter",
         "click cmdEnter"});
    check("with three equations stored");
    act({"click cmdMemPlus1"});
    check("with the memory shown");
    act({"click optDivide", "txtInput2=12.5%", "click optAdd2", "txtInput3=1x", "txtInput2=0"});
    check("with a kept answer and values read in part");
    act({"txtInput2=12.5%", "click cmdUpload", "txtInput3=5", "click optDivide2", "txtInput3=0",
         "click cmdMemPlus2"});
    check("with a number carried from a value read in part, and a refusal");
    act({"pick mnuSimple"});
    check("in Simple mode");
    act({"pick mnuAdvanced"});
    calc.Window().showMaximized();
    QTest::qWait(20);
    check("maximized");
    calc.Window().showNormal();
    calc.Action(calc.form.mnuHow)->trigger();
    calc.Action(calc.form.mnuAbout)->trigger();
    check("with How to use and About");
    return drawn;
}

TEST(Languages, EveryTextFitsNoSmallerThanTheWindowFont) {
    const std::map<std::string, Drawn> english = DrawnTexts("en");
    const int windowFont = QFontInfo(QFont("MS Sans Serif", 8)).pixelSize();
    for (const std::string& language : ShippedLanguages()) {
        const std::map<std::string, Drawn> translated = DrawnTexts(language);
        for (const auto& [name, text] : translated) {
            if (name.find(".menu.") != std::string::npos ||
                name.find(".said.") != std::string::npos) {
                continue;
            }
            const Drawn& original = english.at(name);
            const std::string where =
                language + ": " + name + " \"" + text.text.toStdString() + "\"";
            EXPECT_GE(text.pixels, std::min(original.pixels, windowFont)) << where;
        }
    }
}

// A text a person reads or hears is translated: captions, menus, tooltips, names and
// descriptions (stale reasons and notes among them) and the news in every state; whatever is
// made of letters differs from English, but for the calculator's key legends and the words
// the language shares with English.
TEST(Languages, TheWindowsSpeakTheLanguage) {
    const std::map<std::string, Drawn> english = DrawnTexts("en");
    // Words the language shares with English; the program's name is the same in all.
    const std::set<std::pair<std::string, QString>> shared = {{"fr", "&Mode"},
                                                              {"fr", "Quarnel version 1.9"},
                                                              {"de", "Plus"},
                                                              {"de", "Minus"},
                                                              {"fr", "Plus"}};
    for (const std::string& language : ShippedLanguages()) {
        const std::map<std::string, Drawn> translated = DrawnTexts(language);
        int same = 0;
        for (const auto& [name, text] : translated) {
            const auto original = english.find(name);
            if (original == english.end()) continue;
            const bool words = text.text.contains(QRegularExpression("[a-z]{3}"));
            if (words && text.text == original->second.text && text.text != "Quarnel" &&
                !shared.count({language, text.text})) {
                ++same;
                ADD_FAILURE() << language << ": " << name << " still \"" << text.text.toStdString()
                              << "\"";
            }
        }
        EXPECT_EQ(same, 0) << language;
    }
}

}  // namespace

namespace {

// The session's language where Quarnel has it, with Qt's own (loaded as the first context
// menu opens); English for any other.
TEST(Languages, TheSessionsLanguageOrEnglish) {
    const struct {
        const char* locale;
        const char* reset;  // the caption of "Reset"
        const char* copy;   // Qt's own "Copy" in a text box's context menu
    } cases[] = {
        {"de_DE", "Zurücksetzen", "&Kopieren"},
        {"fr_CA", "Réinitialiser", "Cop&ier"},
        {"es_MX", "Restablecer", "&Copiar"},
        {"it:de", "Zurücksetzen", "&Kopieren"},  // LANGUAGE: Italian, else German
        {"en_GB", "Reset", "&Copy"},
        {"it_IT", "Reset", "&Copy"},
        {"C", "Reset", "&Copy"},
    };
    for (const auto& c : cases) {
        // A list of languages is the session's LANGUAGE, read by the system locale.
        const bool list = std::string(c.locale).find(':') != std::string::npos;
        const QByteArray before = qgetenv("LANGUAGE");
        if (list) qputenv("LANGUAGE", c.locale);
        const WindowLanguage language(list ? QLocale::system() : QLocale(c.locale));
        if (list) qputenv("LANGUAGE", before);
        EXPECT_EQ(QCoreApplication::translate("frmCalc", "Reset").toStdString(), c.reset)
            << c.locale;
        // Not at start-up: Qt's texts wait for the first context menu.
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").toStdString(), "&Copy")
            << c.locale;
        QLineEdit box;
        QContextMenuEvent opened(QContextMenuEvent::Keyboard, QPoint(1, 1), QPoint(1, 1));
        QTimer::singleShot(0, [] {
            if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        });
        QCoreApplication::sendEvent(&box, &opened);
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Copy").toStdString(), c.copy)
            << c.locale;
    }
}

// Alt reaches each menu and item: their access keys are unique within each menu, in every
// language.
TEST(Languages, AccessKeysAreUniqueInEachMenu) {
    std::vector<std::string> languages = ShippedLanguages();
    languages.push_back("en");
    for (const std::string& language : languages) {
        Language installed(language);
        QtCalc calc;
        const QList<QAction*> menus = calc.Window().menuBar()->actions();
        auto keys = [](const QList<QAction*>& actions) {
            QStringList found;
            for (const QAction* action : actions) {
                const qsizetype amp = action->text().indexOf('&');
                EXPECT_GE(amp, 0) << action->text().toStdString();
                found << action->text().mid(amp + 1, 1).toLower();
            }
            return found;
        };
        QStringList top = keys(menus);
        EXPECT_EQ(top.removeDuplicates(), 0) << language;
        for (const QAction* menu : menus) {
            const QStringList items = keys(menu->menu()->actions());
            QStringList unique = items;
            EXPECT_EQ(unique.removeDuplicates(), 0)
                << language << ": " << menu->text().toStdString();
        }
    }
}

// The menus' access keys are the translator's choice where the translation marks one, as
// README and the manual page give them for each language; elsewhere the first free letter.
TEST(Languages, MenusOpenWithTheKeysTheManualGives) {
    const struct {
        const char* language;
        const char* keys;  // Alt+ these open the menus, left to right
    } cases[] = {{"en", "mh"}, {"de", "mh"}, {"fr", "ma"}, {"es", "ma"}};
    for (const auto& c : cases) {
        Language installed(c.language);
        QtCalc calc;
        QString keys;
        for (const QAction* menu : calc.Window().menuBar()->actions()) {
            keys += menu->text().mid(menu->text().indexOf('&') + 1, 1).toLower();
        }
        EXPECT_EQ(keys.toStdString(), c.keys) << c.language;
        // The language's own manual page names them; the English one names every language's.
        const QString page = QStringLiteral(QUARNEL_DATA_DIR "/quarnel%1.1.in")
                                 .arg(c.language == std::string("en")
                                          ? QString()
                                          : QStringLiteral(".") + QLatin1String(c.language));
        QFile manual(page);
        ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << page.toStdString();
        const QString text = QString::fromUtf8(manual.readAll());
        for (const QChar key : keys) {
            EXPECT_TRUE(text.contains(QStringLiteral("\n.B Alt+") + key.toUpper() + '\n'))
                << page.toStdString() << ": Alt+" << QString(key.toUpper()).toStdString();
        }
    }
    const struct {
        const char* caption;
        const char* taken;
        const char* shown;
    } marks[] = {
        {"Aid&e", "", "Aid&e"},                 // the translator's choice
        {"Aide", "", "&Aide"},                  // else the first free letter
        {"Aide", "a", "A&ide"},                 //
        {"Rock && Roll", "", "&Rock && Roll"},  // "&&" is an ampersand, not a mark
    };
    for (const auto& m : marks) {
        QString taken = m.taken;
        EXPECT_EQ(platform::qt::WithMnemonic(m.caption, taken).toStdString(), m.shown);
    }
}

// Made as small as the user can, in either mode, the window keeps its menu bar whole (no
// menu folded behind "»") and equation one whole: its headings, boxes, operators, store button
// and answer in reach, with its memory buttons in Advanced mode.
TEST(Languages, TheSmallestWindowKeepsTheMenuBarAndEquationOneWhole) {
    std::vector<std::string> languages = ShippedLanguages();
    languages.push_back("en");
    for (const std::string& language : languages) {
        Language installed(language);
        QtCalc calc;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calc.Window()));
        calc::FrmCalc& f = calc.form;
        for (const bool simple : {false, true}) {
            calc.Action(simple ? f.mnuSimple : f.mnuAdvanced)->trigger();
            calc.Window().resize(10, 18);
            QApplication::processEvents();
            const std::string where = language + (simple ? ", Simple" : ", Advanced");
            QMenuBar* bar = calc.Window().menuBar();
            EXPECT_GE(bar->width(), bar->sizeHint().width()) << where;
            for (QAction* menu : bar->actions()) {
                EXPECT_FALSE(bar->actionGeometry(menu).isEmpty())
                    << where << ": " << menu->text().toStdString();
                EXPECT_LE(bar->actionGeometry(menu).right(), bar->width())
                    << where << ": " << menu->text().toStdString();
            }
            std::vector<const platform::Control*> whole = {
                &f.lblInput1, &f.lblFunction, &f.lblInput2,   &f.lblAns,   &f.lblEq1,
                &f.txtInput1, &f.frame1,      &f.txtInput2,   &f.cmdEnter, &f.lblOutput,
                &f.optAdd,    &f.optSubtract, &f.optMultiply, &f.optDivide};
            if (!simple) whole.insert(whole.end(), {&f.cmdMemPlus1, &f.cmdMemMinus1});
            for (const platform::Control* control : whole) {
                EXPECT_TRUE(control->InReach()) << where << ": " << control->Name();
                EXPECT_EQ(calc.Window().WidgetOf(*control)->isVisible(), control->Visible())
                    << where << ": " << control->Name();
            }
        }
    }
}

// How to use and About open within the available area of the calculator's screen, frame
// included, wherever the calculator lies: here over the screen's bottom right corner. One
// larger than that area keeps its title bar on it.
TEST(Languages, InformationWindowsOpenWithinTheScreen) {
    std::vector<std::string> languages = ShippedLanguages();
    languages.push_back("en");
    for (const std::string& language : languages) {
        Language installed(language);
        QtCalc calc;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calc.Window()));
        const QRect available = calc.Window().screen()->availableGeometry();
        calc.Window().move(available.right() - 60, available.bottom() - 40);
        calc.Action(calc.form.mnuHow)->trigger();
        calc.Action(calc.form.mnuAbout)->trigger();
        for (const platform::Form* form :
             {static_cast<const platform::Form*>(&calc.driver.help),
              static_cast<const platform::Form*>(&calc.driver.about)}) {
            const platform::qt::FormWindow* window = calc.renderer.WindowOf(*form);
            ASSERT_NE(window, nullptr);
            const QRect frame(window->pos(), window->OuterSize());
            const std::string where = language + ": " + form->Name();
            EXPECT_GE(frame.left(), available.left()) << where;
            EXPECT_GE(frame.top(), available.top()) << where;
            if (frame.width() <= available.width()) {
                EXPECT_LE(frame.right(), available.right()) << where;
            }
            if (frame.height() <= available.height()) {
                EXPECT_LE(frame.bottom(), available.bottom()) << where;
            }
        }
    }
}

}  // namespace

namespace {

// A long value's length is said as the language writes the number, in its plural.
TEST(Languages, CountsAreWrittenAndPluralisedTheLanguagesWay) {
    const struct {
        const char* locale;
        const char* end;
    } cases[] = {{"de_DE", "(1.000.000 Ziffern)"},
                 {"fr_FR", "(1\u202f000\u202f000\u00a0chiffres)"},
                 {"es_ES", "(1.000.000\u00a0d\u00edgitos)"},
                 {"es_MX", "(1,000,000\u00a0d\u00edgitos)"},
                 {"C", "(1,000,000 digits)"}};
    for (const auto& c : cases) {
        const WindowLanguage language(c.locale);
        const QString said = platform::qt::SpokenValue(QString(1'000'000, '7'));
        EXPECT_TRUE(said.endsWith(QString::fromUtf8(c.end)))
            << c.locale << ": " << said.right(30).toStdString();
    }
}

}  // namespace

namespace {

// A sentence with a value in it is the translator's to punctuate: French puts a no-break
// space before the colon.
TEST(Languages, SentencesAreTheTranslatorsToPunctuate) {
    const struct {
        const char* locale;
        const char* described;
    } cases[] = {{"C", "Answer: Cannot divide by zero"},
                 {"fr_FR", "R\u00e9sultat\u00a0: Division par z\u00e9ro impossible"},
                 {"de_DE", "Ergebnis: Division durch null nicht m\u00f6glich"},
                 {"es_ES", "Resultado: No se puede dividir entre cero"}};
    for (const auto& c : cases) {
        const WindowLanguage language(c.locale);
        QtCalc calc;
        for (const char* action :
             {"txtInput1=8", "click optDivide", "txtInput2=2", "txtInput2=0"}) {
            calc.renderer.Dispatch([&] { calc.driver.Do(action); });
        }
        EXPECT_EQ(calc.ValueBox(calc.form.lblOutput)->accessibleDescription().toStdString(),
                  c.described)
            << c.locale;
    }
}

}  // namespace

namespace {

// News is said in the language's sentence, as it punctuates it, and a stored row's operator
// by the name its button has.
TEST(Languages, NewsIsSaidInTheLanguagesSentence) {
    const struct {
        const char* locale;
        const char* answer;
        const char* stored;
    } cases[] = {{"C", "Answer: 42", "Stored: 6 Times 7 = 42"},
                 {"fr_FR", "R\u00e9sultat\u00a0: 42", "Enregistr\u00e9\u00a0: 6 Fois 7 = 42"},
                 {"de_DE", "Ergebnis: 42", "In den Verlauf \u00fcbernommen: 6 Mal 7 = 42"},
                 {"es_ES", "Resultado: 42", "Guardado: 6 Multiplicado por 7 = 42"}};
    for (const auto& c : cases) {
        const WindowLanguage language(c.locale);
        QtCalc calc;
        std::vector<std::string> heard;
        const auto connection = QObject::connect(
            calc.Window().NewsAnnouncer()->Notice(), &platform::qt::Notice::Said,
            [&heard](const QString& news) { heard.push_back(news.toStdString()); });
        for (const char* action :
             {"click optMultiply", "txtInput1=6", "txtInput2=7", "click cmdEnter"}) {
            calc.renderer.Dispatch([&] { calc.driver.Do(action); });
        }
        QObject::disconnect(connection);
        EXPECT_EQ(heard, (std::vector<std::string>{c.answer, c.stored})) << c.locale;
    }
}

}  // namespace

namespace {

// Shows what each text was looked up by: its English and its disambiguation.
class EchoingTranslator final : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* disambiguation,
                      int) const override {
        return QString::fromUtf8(source) + '|' + QString::fromUtf8(disambiguation);
    }
};

// One English text with two meanings is two texts to a translator: the two "Clr" keys, and
// "Answer" as the column heading, as equation two's heading and as what is said before an answer.
TEST(Languages, OneEnglishTextWithTwoMeaningsIsTwoTranslations) {
    EchoingTranslator echoing;
    QCoreApplication::installTranslator(&echoing);
    {
        QtCalc calc;
        EXPECT_EQ(calc.Button(calc.form.cmdEqnClr)->text().toStdString(), "Clr|empties the store");
        EXPECT_EQ(calc.Button(calc.form.cmdMemClr)->text().toStdString(), "Clr|clears the memory");
        EXPECT_EQ(calc.Label(calc.form.lblAns)->text().toStdString(), "Answer|");
        EXPECT_EQ(calc.Label(calc.form.lblAns2)->text().toStdString(), "Answer|equation two");
        EXPECT_EQ(calc.ValueBox(calc.form.lblOutput)->accessibleDescription().toStdString(),
                  "Answer|spoken");
    }
    QCoreApplication::removeTranslator(&echoing);
}

}  // namespace

namespace {

// What a box says of a paste taken one of two ways fits on the line under the box (3 pixels
// in from each side, in the window's font in italics), at its widest: a minus sign and two
// full groups of digits.
TEST(Languages, WhatAPasteWasFitsUnderItsBox) {
    std::vector<std::string> languages = ShippedLanguages();
    languages.insert(languages.begin(), "en");
    for (const std::string& language : languages) {
        Language installed(language);
        QtCalc calc;
        QFont reading = calc.Window().font();
        reading.setItalic(true);
        const QFontMetrics metrics(reading);
        for (const char* pasted : {"-999.999", "-999,999", "-000.000"}) {
            const QString mark = platform::qt::TakenOneOfTwoWaysMark(pasted);
            ASSERT_TRUE(mark.contains(pasted)) << language << ": " << mark.toStdString();
            for (const platform::TextBox* box :
                 {&calc.form.txtInput1, &calc.form.txtInput2, &calc.form.txtInput3}) {
                EXPECT_LE(metrics.horizontalAdvance(mark), calc.Edit(*box)->width() - 2 * 3)
                    << language << ": \"" << mark.toStdString() << "\" under " << box->Name();
            }
        }
    }
}

}  // namespace
