// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard.h"

#include <QMenuBar>
#include <QShortcut>

#include "formwindow.h"
#include "label.h"
#include "valuelabel.h"

namespace platform::qt {

QString WithMnemonic(const QString& caption, QString& taken) {
    for (qsizetype at = 0; at < caption.size(); ++at) {
        const QChar letter = caption[at].toLower();
        if (!letter.isLetter() || taken.contains(letter)) continue;
        taken += letter;
        return caption.left(at) + '&' + caption.mid(at);
    }
    return caption;
}

void InstallWindowKeys(FormWindow& window) {
    auto* menus = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(menus, &QShortcut::activated, &window, [&window] {
        if (!window.menuBar()->actions().isEmpty()) {
            window.menuBar()->setActiveAction(window.menuBar()->actions().first());
        }
    });
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &window);
    QObject::connect(copy, &QShortcut::activated, &window, [&window] {
        const Control* focused = window.ControlOf(window.focusWidget());
        if (focused == nullptr || focused->meaning.answerToCopy == nullptr) return;
        const auto* answer =
            qobject_cast<ValueLabel*>(window.WidgetOf(*focused->meaning.answerToCopy));
        if (answer != nullptr) answer->CopyWhole();
    });
}

}  // namespace platform::qt
