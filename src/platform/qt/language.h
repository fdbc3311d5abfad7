// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QTranslator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform::qt {

// A text of the program's own code (its translate call, which lupdate finds) made once per
// language and key, likewise: TranslatedOnce("digits", n, [&] { return translate(...); }).
QString TranslatedOnce(const char* key, int n, const std::function<QString()>& translate);
// The same for a text of a form's description, by its context, source and disambiguation.
QString TranslatedOnce(const std::string& context, const std::string& source,
                       const std::string& disambiguation,
                       const std::function<QString()>& translate);

// The program's translation for the user's language (LANGUAGE, LANG), as LoadTranslations
// installs it; none for English or a language without one. Needs no application.
std::unique_ptr<QTranslator> ProgramTranslation(const QLocale& locale = QLocale::system());

// Looks a marked text up in the program's translation for the language, as UTF-8, the
// English where it has none: for what is said before an application exists (the command
// line, read before Qt looks for a display).
std::function<std::string(const char* context, const char* english)> TranslationWithoutApplication(
    const QLocale& locale = QLocale::system());

// Installs the program's translation for the user's language (LANGUAGE, LANG), if it is not
// English, and Qt's own in the same language as the first context menu opens; a language
// without a translation of the program stays English throughout. Before any window. Returns
// the program's translation it installed, owned by the application; a later call replaces
// Qt's.
std::vector<QTranslator*> LoadTranslations(QCoreApplication& app,
                                           const QLocale& locale = QLocale::system());

// How a description is followed by what is added to it ("Answer: Cannot divide by zero"), as
// the language punctuates it; translated once, for the views to keep.
QString DescriptionAddition();

// The language the windows are in: the one LoadTranslations installed, in the session's
// territory where the session is in that language; else English.
QLocale WindowLanguage();

}  // namespace platform::qt
