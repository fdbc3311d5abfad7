// SPDX-License-Identifier: GPL-3.0-or-later
#include "windowkeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <algorithm>
#include <utility>

#include "form.h"
#include "heldkeys.h"
#include "qtstrings.h"

namespace platform::qt {

std::function<void()> FormCommandFor(const Form& form, QKeySequence::StandardKey standard,
                                     Dispatch dispatch) {
    const QList<QKeySequence> bindings = QKeySequence::keyBindings(standard);
    for (const KeyCommand& command : form.keyCommands) {
        if (!bindings.contains(QKeySequence(ToQString(command.keys)))) continue;
        return [dispatch = std::move(dispatch), action = command.action] { dispatch(action); };
    }
    return {};
}

namespace {

// Escape closes a menu of the menu bar and leaves the menu bar too: Qt would keep the menu
// bar highlighted, with focus, and the next keys would go there.
class EscapeLeavesMenus : public QObject {
  public:
    explicit EscapeLeavesMenus(QMenuBar& bar) : QObject(&bar), bar_(bar) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape) {
            return false;
        }
        watched->event(event);
        if (bar_.hasFocus()) {
            // The menu bar's own Escape gives focus back to where it was; straight to it, as
            // no key the user holds.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            static_cast<QObject&>(bar_).event(&escape);
        }
        return true;
    }

  private:
    QMenuBar& bar_;
};

}  // namespace

void InstallWindowKeys(QMainWindow& window, std::function<void()> copyFocusedValue) {
    if (window.menuWidget() != nullptr) {
        auto* escape = new EscapeLeavesMenus(*window.menuBar());
        for (QAction* action : window.menuBar()->actions()) {
            if (action->menu() != nullptr) action->menu()->installEventFilter(escape);
        }
    }
    auto* menus = new QShortcut(QKeySequence(Qt::Key_F10), &window);
    QObject::connect(menus, &QShortcut::activated, &window, [&window] {
        if (window.menuWidget() != nullptr && !window.menuBar()->actions().isEmpty()) {
            window.menuBar()->setActiveAction(window.menuBar()->actions().first());
        }
    });
    auto* copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &window);
    QObject::connect(copy, &QShortcut::activated, &window, std::move(copyFocusedValue));
}

void InstallCommandKeys(QMainWindow& window, Form& form, Dispatch dispatch,
                        std::function<const Control*(const QWidget*)> controlOf) {
    if (form.commandKeys.empty()) return;
    TakeKeyPresses(window, [&window, &form, dispatch = std::move(dispatch),
                            controlOf = std::move(controlOf)](QKeyEvent& event, QObject& receiver) {
        const auto* widget = qobject_cast<QWidget*>(&receiver);
        if (widget == nullptr || widget->window() != &window) return false;
        if (!(event.modifiers() & Qt::ControlModifier)) return false;
        // Named as Qt writes it in every language; the keypad's keys are the same keys.
        const QKeyCombination pressed(event.modifiers() & ~Qt::KeypadModifier,
                                      Qt::Key(event.key()));
        const std::string keys =
            QKeySequence(pressed).toString(QKeySequence::PortableText).toStdString();
        const auto& taken = form.commandKeys;
        if (std::find(taken.begin(), taken.end(), keys) == taken.end()) return false;
        const CommandKey key{keys, controlOf(QApplication::focusWidget()), IsHeldKeyRepeat(event)};
        dispatch([&form, key] { form.UserPressCommandKey(key); });
        event.accept();
        return true;
    });
}

}  // namespace platform::qt
