// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

#include <QByteArray>
#include <QCoreApplication>

#include "language.h"

namespace platform::qt {

QString Translated(const std::string& context, const Text& text) {
    if (text.empty()) return {};
    // The context's bytes stay alive in `name` through the translate call, which takes them as a C
    // string.
    const QByteArray name = QByteArray::fromStdString(context);
    // An empty disambiguation goes as null, so a text marked without one finds its plain entry.
    return QCoreApplication::translate(
        name.constData(), text.source.c_str(),
        text.disambiguation.empty() ? nullptr : text.disambiguation.c_str());
}

QString TranslatedOnce(const std::string& context, const Text& text) {
    // Keyed by context, source and disambiguation; the lambda does the full lookup where one is
    // needed.
    return TranslatedOnce(context, text.source, text.disambiguation,
                          [&] { return Translated(context, text); });
}

QString TranslatedSaying(const std::string& context, const std::string& words,
                         const Text& argument) {
    const QString said = TranslatedOnce(context, words);
    // With an empty argument the translated words come back unfilled.
    return argument.empty() ? said : said.arg(TranslatedOnce(context, argument));
}

}  // namespace platform::qt
