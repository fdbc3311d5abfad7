// SPDX-License-Identifier: GPL-3.0-or-later
#include "keyboard.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <utility>

#include "valuelabel.h"

namespace platform::qt {

QString WithMnemonic(const QString& caption, QString& taken) {
    // A translator's choice stands: the letter after a single "&".
    for (qsizetype at = caption.indexOf('&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf('&', at + 2)) {
        if (caption[at + 1] == '&') continue;
        taken += caption[at + 1].toLower();
        return caption;
    }
    for (qsizetype at = 0; at < caption.size(); ++at) {
        const QChar letter = caption[at].toLower();
        if (!letter.isLetter() || taken.contains(letter)) continue;
        taken += letter;
        return caption.left(at) + '&' + caption.mid(at);
    }
    return caption;
}

std::optional<TypedKey> KeyInBox(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return std::nullopt;
    }
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    auto named = [keypad](const char* text) { return TypedKey{text, keypad}; };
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
            if (!event.text().isEmpty() && (keypad || event.text() == ",")) {
                return named(".");
            }
            break;
        default:
            break;
    }
    const QString text = event.text();
    for (const QChar c : text) {
        if (!c.isPrint()) return std::nullopt;  // no control character ever goes in
    }
    if (text.isEmpty()) return std::nullopt;
    return TypedKey{text.toStdString(), keypad};
}

namespace {

// The keys pressed and not yet released, as the application hears them.
class HeldKeys : public QObject {
  public:
    using QObject::QObject;
    bool IsRepeat(const QKeyEvent& event) const {
        return &event == lastPress_ ? lastRepeat_ : event.isAutoRepeat();
    }
    // The press goes on to `to` as the press it is: weighed already, not once more there.
    void Forward(QKeyEvent& event, QWidget& to) {
        forwarding_ = &event;
        QApplication::sendEvent(&to, &event);
        forwarding_ = nullptr;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A press passes the window and the widgets it propagates to as one event: it is
        // weighed once, where it arrives first (the focus, else the window itself).
        if (event->type() == QEvent::KeyPress && event != forwarding_ && watched == Receiver()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const quint32 id = Id(*key);
            // X repeats a held key as a release and a press at one instant, flagged as a
            // repeat only at times: no hand lets go and presses again within a millisecond.
            const bool pressedAgainAtOnce =
                key->nativeScanCode() != 0 && id == released_ && key->timestamp() == releasedAt_;
            lastPress_ = key;
            lastRepeat_ = key->isAutoRepeat() || down_.contains(id) || pressedAgainAtOnce;
            if (!down_.contains(id)) down_.append(id);
        } else if (event->type() == QEvent::KeyPress && event == forwarding_) {
            lastPress_ = static_cast<QKeyEvent*>(event);
        } else if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) {
                down_.removeAll(Id(*key));
                released_ = Id(*key);
                releasedAt_ = key->timestamp();
            }
        } else if (event->type() == QEvent::ApplicationDeactivate) {
            down_.clear();  // released elsewhere, unheard
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static quint32 Id(const QKeyEvent& key) {
        return key.nativeScanCode() != 0 ? key.nativeScanCode() : quint32(key.key());
    }
    static QObject* Receiver() {
        if (QWidget* focused = QApplication::focusWidget()) return focused;
        return QApplication::activeWindow();
    }
    QList<quint32> down_;
    const QKeyEvent* lastPress_ = nullptr;
    bool lastRepeat_ = false;
    const QEvent* forwarding_ = nullptr;
    quint32 released_ = 0;  // the key last released, and when
    quint64 releasedAt_ = 0;
};

}  // namespace

namespace {

HeldKeys* Held() {
    static HeldKeys* held = [] {
        auto* keys = new HeldKeys(QApplication::instance());
        QApplication::instance()->installEventFilter(keys);
        return keys;
    }();
    return held;
}

}  // namespace

void WatchHeldKeys() { Held(); }

bool IsEditingShortcut(const QKeyEvent& event) {
    constexpr int kLastStandardKey =
        100;  // past QKeySequence's last; an unknown one matches nothing
    for (int key = QKeySequence::HelpContents; key <= kLastStandardKey; ++key) {
        if (event.matches(static_cast<QKeySequence::StandardKey>(key))) return true;
    }
    return false;
}

bool IsHeldKeyRepeat(const QKeyEvent& event) { return Held()->IsRepeat(event); }

void ForwardKeyPress(QKeyEvent& event, QWidget& to) { Held()->Forward(event, to); }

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

void InstallWindowKeys(QMainWindow& window, std::function<const ValueLabel*()> focusedValue) {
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
    QObject::connect(copy, &QShortcut::activated, &window,
                     [focusedValue = std::move(focusedValue)] {
                         if (const ValueLabel* value = focusedValue()) value->CopyWhole();
                     });
}

}  // namespace platform::qt
