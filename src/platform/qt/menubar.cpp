// SPDX-License-Identifier: GPL-3.0-or-later
#include "menubar.h"

#include <QAction>
#include <QMenuBar>

#include "qtstrings.h"
#include "translation.h"

namespace platform::qt {

// A single "&" followed by a character keeps the caption unchanged and records that character,
// lowercased, in `taken`; "&&" is a literal ampersand, so the search skips two. For "Save &&
// &Quit", the "&" at 5 is doubled, the next at 8 marks "q".
QString WithMnemonic(const QString& caption, QString& taken) {
    // A translator's choice stands: the letter after a single "&".
    for (qsizetype at = caption.indexOf('&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf('&', at + 2)) {
        if (caption[at + 1] == '&') continue;
        taken += caption[at + 1].toLower();
        return caption;
    }
    // Otherwise the first letter not yet taken, compared in lower case, gets the "&": with "m"
    // taken, "Mode" becomes "M&ode". A caption whose letters are all taken is returned without an
    // access key.
    for (qsizetype at = 0; at < caption.size(); ++at) {
        const QChar letter = caption[at].toLower();
        if (!letter.isLetter() || taken.contains(letter)) continue;
        taken += letter;
        return caption.left(at) + '&' + caption.mid(at);
    }
    return caption;
}

std::map<const MenuItem*, QAction*> BuildMenuBar(QMenuBar& bar, const Form& form,
                                                 const Dispatch& dispatch) {
    std::map<const MenuItem*, QAction*> actions;
    // Menu captions share one set of taken letters; each menu's items get their own, so items of
    // two menus may share a letter.
    QString menuKeys;
    for (const auto& menu : form.Menus()) {
        QMenu* shown =
            bar.addMenu(WithMnemonic(Translated(form.Name(), menu->Caption()), menuKeys));
        QString itemKeys;
        for (const auto& item : menu->Items()) {
            QAction* action =
                shown->addAction(WithMnemonic(Translated(form.Name(), item->Caption()), itemKeys));
            action->setObjectName(ToQString(item->Name()));
            action->setCheckable(item->checkable);
            if (!item->shortcut.empty()) {
                action->setShortcut(QKeySequence(ToQString(item->shortcut)));
                // The item's shortcut works anywhere in the bar's window, not only while its menu
                // is open.
                action->setShortcutContext(Qt::WindowShortcut);
            }
            MenuItem* model = item.get();
            // The click is handed to `dispatch` rather than run here; the connection is tied to
            // the bar and ends with it.
            QObject::connect(action, &QAction::triggered, &bar,
                             [dispatch, model] { dispatch([model] { model->UserClick(); }); });
            actions[model] = action;
        }
    }
    return actions;
}

}  // namespace platform::qt
