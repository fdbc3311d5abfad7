// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <utility>

// Marks a text of a form's description for translation where it is written, with the form's
// name as its context, without Qt: lupdate finds the text by these names, and the renderer
// translates it in that context when it shows it. The program itself keeps the English.
// A "//:" comment on the line before a marker is the translator's note.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
// Where one English text has two meanings, each is marked with what tells it apart, and the
// two get a translation each: platform::Text QT_TRANSLATE_NOOP3("frmCalc", "Clr", "store").
// Spelt as Qt spells it, so that either definition may come first.
// clang-format off
#ifndef QT_TRANSLATE_NOOP3
#define QT_TRANSLATE_NOOP3(scope, x, comment) {x, comment}
#endif
// clang-format on

namespace platform {

// A text a form shows or says as it was marked: the English, and the disambiguation it was
// marked with (empty for most), which the translation is looked up by too.
struct Text {
    std::string source;
    std::string disambiguation;

    Text() = default;
    Text(const char* english) : source(english) {}
    Text(std::string english) : source(std::move(english)) {}
    Text(const char* english, const char* meaning) : source(english), disambiguation(meaning) {}

    bool empty() const { return source.empty(); }
    friend bool operator==(const Text&, const Text&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Text& text) {
        out << text.source;
        if (!text.disambiguation.empty()) out << " [" << text.disambiguation << ']';
        return out;
    }
};

}  // namespace platform
