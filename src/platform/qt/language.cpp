// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace platform::qt {
namespace {

QLocale& Language() {
    static QLocale language(QLocale::English, QLocale::UnitedStates);
    return language;
}

// Translations already looked up, forgotten when a translation is installed or removed (the
// application is told of it by a LanguageChange event).
class Remembered final : public QObject {
  public:
    using Key = std::tuple<std::string, std::string, std::string, int>;

    static std::map<Key, QString>& Texts() {
        static Remembered* remembered = [] {
            auto* made = new Remembered;
            made->setParent(QCoreApplication::instance());
            QCoreApplication::instance()->installEventFilter(made);
            return made;
        }();
        return remembered->texts_;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::LanguageChange) {
            texts_.clear();
        }
        return false;
    }

  private:
    std::map<Key, QString> texts_;
};

QString Remember(const Remembered::Key& key, const std::function<QString()>& translate) {
    auto& texts = Remembered::Texts();
    const auto found = texts.find(key);
    if (found != texts.end()) return found->second;
    return texts[key] = translate();
}

// Qt's own texts show only in the context menus of the boxes and values, so its translation
// is loaded as the first one opens (by mouse or keyboard), not at start-up.
class QtTextsOnFirstMenu final : public QObject {
  public:
    static void Await(QCoreApplication& app, const QLocale& language) {
        Cancel();
        Pending() = new QtTextsOnFirstMenu(language);
        Pending()->setParent(&app);
        app.installEventFilter(Pending());
    }
    // Forgets a translation awaited or installed, for another language.
    static void Cancel() {
        delete Pending().data();
        if (Installed()) QCoreApplication::removeTranslator(Installed());
        delete Installed().data();
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ContextMenu) return false;
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(language_, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            Installed() = qt;
        } else {
            delete qt;
        }
        deleteLater();
        QCoreApplication::instance()->removeEventFilter(this);
        return false;
    }

  private:
    explicit QtTextsOnFirstMenu(const QLocale& language) : language_(language) {}
    static QPointer<QtTextsOnFirstMenu>& Pending() {
        static QPointer<QtTextsOnFirstMenu> pending;
        return pending;
    }
    static QPointer<QTranslator>& Installed() {
        static QPointer<QTranslator> installed;
        return installed;
    }

    QLocale language_;
};

}  // namespace

QString TranslatedOnce(const char* key, int n, const std::function<QString()>& translate) {
    return Remember({"", key, "", n}, translate);
}

QString TranslatedOnce(const std::string& context, const std::string& source,
                       const std::string& disambiguation,
                       const std::function<QString()>& translate) {
    return Remember({context, source, disambiguation, -1}, translate);
}

QLocale WindowLanguage() { return Language(); }

QString DescriptionAddition() {
    return QCoreApplication::translate(
        "Description", "%1: %2",
        "a control's description (%1) and what is added to it, as why a value is kept (%2)");
}

std::unique_ptr<QTranslator> ProgramTranslation(const QLocale& locale) {
    const QStringList languages = locale.uiLanguages();
    // English, the program's own words, loads nothing.
    if (languages.isEmpty() || languages.first().startsWith(QLatin1String("en")) ||
        languages.first() == QLatin1String("C")) {
        return {};
    }
    auto own = std::make_unique<QTranslator>();
    if (!own->load(locale, QStringLiteral("quarnel"), QStringLiteral("_"),
                   QStringLiteral(":/i18n"))) {
        return {};  // a language without a translation of the program: English throughout
    }
    return own;
}

std::function<std::string(const char*, const char*)> TranslationWithoutApplication(
    const QLocale& locale) {
    std::shared_ptr<const QTranslator> translation = ProgramTranslation(locale);
    return [translation](const char* context, const char* english) {
        const QString translated =
            translation ? translation->translate(context, english) : QString();
        return translated.isEmpty() ? std::string(english) : translated.toStdString();
    };
}

std::vector<QTranslator*> LoadTranslations(QCoreApplication& app, const QLocale& locale) {
    QtTextsOnFirstMenu::Cancel();
    Language() = QLocale(QLocale::English, QLocale::UnitedStates);
    QTranslator* own = ProgramTranslation(locale).release();
    if (!own) return {};
    own->setParent(&app);
    QCoreApplication::installTranslator(own);
    // The session's own locale where it is in that language, so numbers are read and written
    // as its territory does (Mexico writes a decimal point, Spain a comma).
    const QLocale found(own->language());
    Language() = locale.language() == found.language()
                     ? QLocale(locale.language(), locale.territory())  // not its other languages
                     : found;
    // Qt's own texts in the language the program's were found in, not in the first one the
    // session names ("it:de": German throughout, not Italian menus beside German captions).
    QtTextsOnFirstMenu::Await(app, Language());
    return {own};
}

}  // namespace platform::qt
