// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <string>

#include "translatable.h"

namespace platform::qt {

// A text of a form's description as the user's language has it: translated in the form's
// context (`context`, its name), as it was marked. Untranslated, or English, it is the text
// itself. Only for the texts a form describes: never for values. (A number in a caption is
// its captionArgument, put in after.)
QString Translated(const std::string& context, const Text& text);

// The same, looked up once per language and text: for the paths that run at each keystroke or
// announcement (the words struck or dotted on a value, a footnote). A language change forgets them.
QString TranslatedOnce(const std::string& context, const Text& text);

// Words said beside a control (Form::SayBeside), translated once, with their argument put in
// for "%1", translated too.
QString TranslatedSaying(const std::string& context, const std::string& words,
                         const Text& argument);

}  // namespace platform::qt
