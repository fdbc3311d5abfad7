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
        if (focused == nullptr || focused->look.copies == nullptr) return;
        const auto* answer = dynamic_cast<ValueLabel*>(window.WidgetOf(*focused->look.copies));
        if (answer != nullptr) answer->CopyWhole();
    });
}

void UpdateFocusReach(FormWindow& window) {
    QWidget* client = window.centralWidget();
    const QRect visible = client->rect();
    for (const Control* control : window.Model().tabOrder) {
        QWidget* widget = window.WidgetOf(*control);
        const QRect area(widget->mapTo(client, QPoint(0, 0)), widget->size());
        const Qt::FocusPolicy policy = visible.contains(area) ? Qt::StrongFocus : Qt::NoFocus;
        if (widget->focusPolicy() != policy) widget->setFocusPolicy(policy);
    }
    if (!window.isVisible()) return;  // laid out only once shown
    QWidget* focused = window.focusWidget();
    if (focused != nullptr && focused->focusPolicy() == Qt::NoFocus &&
        window.ControlOf(focused) != nullptr) {
        for (QWidget* next = focused->nextInFocusChain(); next != focused;
             next = next->nextInFocusChain()) {
            if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(&window) &&
                next->isEnabled() && window.isAncestorOf(next)) {
                next->setFocus(Qt::TabFocusReason);
                return;
            }
        }
        focused->clearFocus();
    }
}

}  // namespace platform::qt
