// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyinbox.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace platform::qt {

// A chord with Ctrl, Alt or Meta gives nothing before any key is looked at, so Ctrl+Backspace
// never deletes; Shift and the keypad flag pass, the keypad flag being kept in the result.
std::optional<TypedKey> KeyInBox(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    auto named = [keypad](const char* text) { return TypedKey{text, keypad}; };
    // Named keys type fixed control bytes whatever their event text; arrows, Home and End type an
    // empty text, so the box sees the key without a character.
    switch (event.key()) {
        case Qt::Key_Backspace:
            return named("\b");
        case Qt::Key_Delete:
            return named("\x7f");
        case Qt::Key_Escape:
            return named("\x1b");
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return named("\r");
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
            return named("");
        case Qt::Key_Comma:
        case Qt::Key_Period:
            // A comma key or the keypad's decimal key types "." only when it produces text: a
            // German keypad's "," and the main keyboard's "," both become "."; a main-keyboard "."
            // falls through and types its own ".".
            if (!event.text().isEmpty() && (keypad || event.text() == ",")) {
                return named(".");
            }
            break;
        default:
            break;
    }
    const QString text = event.text();
    // One non-printing character rejects the whole text; an empty text (Shift alone) gives nothing
    // too.
    for (const QChar c : text) {
        if (!c.isPrint()) return std::nullopt;  // no control character ever goes in
    }
    if (text.isEmpty()) return std::nullopt;
    return TypedKey{text.toStdString(), keypad};
}

bool IsEditingShortcut(const QKeyEvent& event) {
    constexpr int kLastStandardKey =
        100;  // past QKeySequence's last; an unknown one matches nothing
    // Tries every standard key from HelpContents to 100 in turn, stopping at the first match.
    for (int key = QKeySequence::HelpContents; key <= kLastStandardKey; ++key) {
        if (event.matches(static_cast<QKeySequence::StandardKey>(key))) return true;
    }
    return false;
}

}  // namespace platform::qt
