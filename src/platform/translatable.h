// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text of a form's description for translation where it is written, with the form's
// name as its context, without Qt: lupdate finds the text by this name, and the renderer
// translates it in that context when it shows it. The program itself keeps the English.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
