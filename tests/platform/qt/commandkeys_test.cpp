// SPDX-License-Identifier: GPL-3.0-or-later
// The window's command keys on the real window: delivered from wherever focus is, a held key
// once; named in the buttons' tooltips and descriptions; and in every language clear of the
// menus' and buttons' access keys and of the other keys the window and its boxes take.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QTranslator>
#include <map>
#include <string>
#include <vector>

#include "qtcalc.h"
#include "translation.h"

namespace {

struct ActiveCalc : QtCalc {
    ActiveCalc() { EXPECT_TRUE(Activate()); }
    // A key as the window system delivers it: to the window, which hands it to the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers, bool flaggedRepeat = false) {
        QTest::simulateEvent(Window().windowHandle(), true, key, modifiers, QString(),
                             flaggedRepeat);
    }
    void Release(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::simulateEvent(Window().windowHandle(), false, key, modifiers, QString(), false);
    }
    void Click(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        Press(key, modifiers);
        Release(key, modifiers);
    }
};

constexpr Qt::KeyboardModifiers kCtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

// Each key reaches the form from a value box, a button and an operator, and the buttons it
// presses act as clicked.
TEST(CommandKeysOnTheWindow, ActFromWhereverFocusIs) {
    ActiveCalc calc;
    calc::FrmCalc& f = calc.form;
    calc.Type("6*7");
    calc.Click(Qt::Key_P);
    EXPECT_EQ(f.lblMemShow.Caption(), "42");
    EXPECT_TRUE(calc.Label(f.lblMemShow)->isVisible());
    calc.Button(f.cmdReset)->setFocus();
    calc.Click(Qt::Key_S);  // on Reset: the row of Second Value, the box last left
    EXPECT_EQ(f.lblMem[0][4]->Caption(), "42");
    calc.Widget(f.optMultiply)->setFocus();
    calc.Click(Qt::Key_P, kCtrlShift);
    EXPECT_EQ(f.lblMemShow.Caption(), "0");
    calc.Type("+");  // to the box last left, and on to Third Value
    ASSERT_TRUE(calc.Edit(f.txtInput3)->hasFocus());
    calc.Click(Qt::Key_U);
    EXPECT_EQ(f.SaidBeside(), &f.txtInput3) << "nothing to upload";
    calc.Type("1");
    EXPECT_EQ(f.txtInput3.Text(), "1") << "a refused command key does not hold";
    calc.Click(Qt::Key_U);
    EXPECT_EQ(f.txtInput1.Text(), "42");
    EXPECT_EQ(f.lblOutput.Caption(), "43") << "42 + 1";
    calc.Click(Qt::Key_L, kCtrlShift);
    EXPECT_EQ(f.lblMem[0][0]->Caption(), " ");
    calc.Click(Qt::Key_P);
    calc.Click(Qt::Key_L);
    EXPECT_FALSE(calc.Label(f.lblMemShow)->isVisible());
    calc.Press(Qt::Key_Q, Qt::ControlModifier);  // the window goes before the key comes up
    EXPECT_FALSE(f.Loaded());
    EXPECT_TRUE(calc.driver.app.Ended());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A key held down acts once as X repeats it, flagged as a repeat or not; a fresh press acts
// again.
TEST(CommandKeysOnTheWindow, AHeldKeyActsOnce) {
    for (const bool flagged : {false, true}) {
        ActiveCalc calc;
        calc.Type("6*7");
        calc.Press(Qt::Key_P, Qt::ControlModifier);
        for (int i = 0; i < 5; ++i) calc.Press(Qt::Key_P, Qt::ControlModifier, flagged);
        calc.Release(Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(calc.form.lblMemShow.Caption(), "42") << flagged;
        calc.Click(Qt::Key_P);
        EXPECT_EQ(calc.form.lblMemShow.Caption(), "84") << flagged;
        calc.Press(Qt::Key_S, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i) calc.Press(Qt::Key_S, Qt::ControlModifier, flagged);
        calc.Release(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(calc.form.lblMem[0][4]->Caption(), "42") << flagged;
        EXPECT_EQ(calc.form.lblMem[1][4]->Caption(), " ") << flagged << ": one row";
    }
}

// A language's translations for the life of the object, as the program installs them.
class Language {
  public:
    explicit Language(const std::string& code) {
        if (code == "en") return;
        EXPECT_TRUE(translator_.load(QString::fromStdString(":/i18n/quarnel_" + code + ".qm")));
        QCoreApplication::installTranslator(&translator_);
    }
    ~Language() { QCoreApplication::removeTranslator(&translator_); }

  private:
    QTranslator translator_;
};

std::vector<std::string> AllLanguages() {
    std::vector<std::string> codes{"en"};
    for (const QString& file :
         QDir(":/i18n").entryList({"quarnel_*.qm"}, QDir::Files, QDir::Name)) {
        codes.push_back(file.mid(8, file.size() - 11).toStdString());
    }
    return codes;
}

// The keys the window takes otherwise, by what takes them: the menus' and buttons' access
// keys (Alt and a letter; also while a menu is open), the menu items' and the window's own
// keys, the keys a value box edits with, and undo's.
std::map<QKeySequence, std::string> OtherKeys(const ActiveCalc& calc) {
    std::map<QKeySequence, std::string> taken;
    const auto accessKey = [&](const QString& text, const std::string& what) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) taken[key] = what + " " + text.toStdString();
    };
    for (const QAction* menu : calc.Window().menuBar()->actions()) {
        accessKey(menu->text(), "menu");
        for (const QAction* item : menu->menu()->actions()) {
            accessKey(item->text(), "menu item");
            for (const QKeySequence& key : item->shortcuts()) taken[key] = "menu item's key";
        }
    }
    for (const QAbstractButton* button : calc.Window().findChildren<QAbstractButton*>()) {
        accessKey(button->text(), "button");
        if (!button->shortcut().isEmpty()) taken[button->shortcut()] = "button's key";
    }
    for (const QShortcut* shortcut : calc.Window().findChildren<QShortcut*>()) {
        taken[shortcut->key()] = "window's key";
    }
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Copy, QKeySequence::Cut,
          QKeySequence::Paste, QKeySequence::SelectAll, QKeySequence::Deselect,
          QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
          QKeySequence::DeleteCompleteLine, QKeySequence::MoveToNextWord,
          QKeySequence::MoveToPreviousWord, QKeySequence::SelectNextWord,
          QKeySequence::SelectPreviousWord, QKeySequence::MoveToStartOfLine,
          QKeySequence::MoveToEndOfLine}) {
        for (const QKeySequence& key : QKeySequence::keyBindings(editing)) {
            taken[key] = "a value box's editing";
        }
    }
    for (const char* undo : {"Ctrl+Z", "Ctrl+Shift+Z", "Ctrl+Y"})
        taken[QKeySequence(undo)] = "undo";
    return taken;
}

// In every language each command key is the window's alone, its translated name names the same
// key, and every button it presses names it in its tooltip and description.
TEST(CommandKeysOnTheWindow, ClashWithNoOtherKeyInAnyLanguage) {
    for (const std::string& language : AllLanguages()) {
        Language installed(language);
        ActiveCalc calc;
        const std::map<QKeySequence, std::string> others = OtherKeys(calc);
        ASSERT_FALSE(others.empty());
        std::map<QKeySequence, std::string> seen;
        for (const std::string& keys : calc.form.commandKeys) {
            const QKeySequence key(QString::fromStdString(keys), QKeySequence::PortableText);
            ASSERT_FALSE(key.isEmpty()) << keys;
            const auto clash = others.find(key);
            EXPECT_TRUE(clash == others.end())
                << language << ": " << keys << " is also " << clash->second;
            EXPECT_TRUE(seen.emplace(key, keys).second) << language << ": " << keys << " twice";
            const QString name = platform::qt::Translated("frmCalc", keys);
            EXPECT_EQ(name.count('+'), QString::fromStdString(keys).count('+'))
                << language << ": " << name.toStdString();
            EXPECT_TRUE(name.endsWith(QString::fromStdString(keys).back()))
                << language << ": " << name.toStdString();
        }
        QFile manual(
            QStringLiteral(QUARNEL_DATA_DIR "/quarnel%1.1.in")
                .arg(language == "en" ? QString() : '.' + QString::fromStdString(language)));
        ASSERT_TRUE(manual.open(QIODevice::ReadOnly)) << language;
        const QString page = QString::fromUtf8(manual.readAll());
        QString help;
        for (const auto& control : calc.driver.help.Controls()) {
            if (control->Name() != "lblKeys") continue;
            help = platform::qt::Translated("frmCalc_Help",
                                            dynamic_cast<platform::Label&>(*control).Caption());
        }
        for (const std::string& keys : calc.form.commandKeys) {
            const QString name = platform::qt::Translated("frmCalc", keys);
            EXPECT_TRUE(page.contains("\n.B " + name + '\n')) << language << ": " << keys;
            EXPECT_TRUE(help.contains(name + ' ')) << language << ": " << keys;
        }
        std::size_t named = 0;
        for (const auto& control : calc.form.Controls()) {
            const platform::Text& key = control->look.key;
            if (key.empty()) continue;
            ++named;
            const QString name = '(' + platform::qt::Translated("frmCalc", key) + ')';
            const QWidget* button = calc.Window().WidgetOf(*control);
            EXPECT_TRUE(button->toolTip().endsWith(name))
                << language << ": " << button->toolTip().toStdString();
            EXPECT_TRUE(button->accessibleDescription().endsWith(name))
                << language << ": " << button->accessibleDescription().toStdString();
        }
        EXPECT_EQ(named, 13u) << "M+ M- and Sto twice, MR thrice, both Clr, upload and Exit";
    }
}

}  // namespace
