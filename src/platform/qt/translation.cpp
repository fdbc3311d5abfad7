// SPDX-License-Identifier: GPL-3.0-or-later
#include "translation.h"

#include "language.h"

namespace platform::qt {

QString Translated(const Form& form, const Text& text) { return TranslatedIn(form.Name(), text); }

QString TranslatedOnce(const Form& form, const Text& text) {
    return TranslatedOnce(form.Name(), text);
}

}  // namespace platform::qt
