// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard.h"

#include <QKeyEvent>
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

QString TypedText(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
    switch (event.key()) {
        case Qt::Key_Backspace:
            return QStringLiteral("\b");
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return QStringLiteral("\r");
        case Qt::Key_Comma:
        case Qt::Key_Period:
            if ((event.modifiers() & Qt::KeypadModifier) && !event.text().isEmpty()) {
                return QStringLiteral(".");
            }
            break;
        default:
            break;
    }
    const QString text = event.text();
    if (text.isEmpty() || text.front().isNull() ||
        text.front().category() == QChar::Other_Control) {
        return {};
    }
    return text;
}

void InstallWindowKeys(QMainWindow& window, std::function<const ValueLabel*()> focusedValue) {
    auto* menus = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(menus, &QShortcut::activated, &window, [&window] {
        if (window.menuWidget() != nullptr && !window.menuBar()->actions().isEmpty()) {
            window.menuBar()->setActiveAction(window.menuBar()->actions().first());
        }
    });
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &window);
    QObject::connect(copy, &QShortcut::activated, &window,
                     [focusedValue = std::move(focusedValue)] {
                         if (const ValueLabel* value = focusedValue()) value->CopyWhole();
                     });
}

}  // namespace platform::qt
