// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QShortcut>
#include <utility>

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

void InstallWindowKeys(QMainWindow& window, std::function<const ValueLabel*()> focusedAnswer) {
    auto* menus = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(menus, &QShortcut::activated, &window, [&window] {
        if (!window.menuBar()->actions().isEmpty()) {
            window.menuBar()->setActiveAction(window.menuBar()->actions().first());
        }
    });
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &window);
    QObject::connect(copy, &QShortcut::activated, &window,
                     [focusedAnswer = std::move(focusedAnswer)] {
                         if (const ValueLabel* answer = focusedAnswer()) answer->CopyWhole();
                     });
}

}  // namespace platform::qt
