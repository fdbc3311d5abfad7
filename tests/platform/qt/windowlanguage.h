// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <vector>

#include "language.h"

// The windows in a language for the life of the fixture, loaded as the program loads it;
// English again afterwards.
class WindowLanguage {
  public:
    explicit WindowLanguage(const QLocale& locale)
        : installed_(platform::qt::LoadTranslations(*QCoreApplication::instance(), locale)) {}
    explicit WindowLanguage(const char* locale) : WindowLanguage(QLocale(locale)) {}
    ~WindowLanguage() {
        for (QTranslator* translator : installed_) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
        platform::qt::LoadTranslations(*QCoreApplication::instance(), QLocale::c());
    }
    WindowLanguage(const WindowLanguage&) = delete;
    WindowLanguage& operator=(const WindowLanguage&) = delete;

    const std::vector<QTranslator*>& Installed() const { return installed_; }

  private:
    std::vector<QTranslator*> installed_;
};
