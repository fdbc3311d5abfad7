// SPDX-License-Identifier: GPL-3.0-or-later
#include "heldkeys.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>
#include <vector>

#include "detectablerepeat.h"

namespace platform::qt {

namespace {

// The keys pressed and not yet released, as the application hears them.
class HeldKeys : public QObject {
  public:
    HeldKeys(QObject* parent, bool detectableRepeat)
        : QObject(parent), detectableRepeat_(detectableRepeat) {}
    bool IsRepeat(const QKeyEvent& event) const {
        return &event == lastPress_ ? lastRepeat_ : event.isAutoRepeat();
    }
    void AddTaker(QObject& owner, KeyTaker take) {
        takers_.push_back({QPointer<QObject>(&owner), std::move(take)});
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
            auto* key = static_cast<QKeyEvent*>(event);
            const quint32 id = Id(*key);
            // Without detectable repeat, X repeats a held key as a release and a press at one
            // instant, flagged as a repeat only at times: no hand lets go and presses again
            // within a millisecond. A press that carries no time (a screen reader's bridge
            // hands the application copies without one) is never weighed by time.
            const bool pressedAgainAtOnce = !detectableRepeat_ && key->nativeScanCode() != 0 &&
                                            key->timestamp() != 0 && id == released_ &&
                                            key->timestamp() == releasedAt_;
            lastPress_ = key;
            lastRepeat_ = key->isAutoRepeat() || down_.contains(id) || pressedAgainAtOnce;
            if (!down_.contains(id)) down_.append(id);
            if (LetGoOfChord(*key)) return true;
            if (Take(*key, *watched)) return true;
        } else if (event->type() == QEvent::KeyPress && event == forwarding_) {
            lastPress_ = static_cast<QKeyEvent*>(event);
        } else if (event->type() == QEvent::ShortcutOverride && watched == Receiver()) {
            // A press that a shortcut takes is heard only here.
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!chords_.contains(Id(*key))) chords_.insert(Id(*key), Chord(*key));
        } else if (event->type() == QEvent::KeyRelease) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (!key->isAutoRepeat()) {
                chords_.remove(Id(*key));
                down_.removeAll(Id(*key));
                released_ = Id(*key);
                releasedAt_ = key->timestamp();
            }
        } else if (event->type() == QEvent::ApplicationDeactivate) {
            down_.clear();  // released elsewhere, unheard
            chords_.clear();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    static Qt::KeyboardModifiers Chord(const QKeyEvent& key) {
        return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    }
    // A key pressed with Ctrl (Alt, Meta) and held goes on repeating once Ctrl is let go
    // first: those repeats are the chord still held, not the key typed on its own.
    bool LetGoOfChord(const QKeyEvent& key) {
        const quint32 id = Id(key);
        if (!chords_.contains(id)) chords_.insert(id, Chord(key));
        return (chords_.value(id) & ~Chord(key)) != Qt::NoModifier;
    }
    bool Take(QKeyEvent& key, QObject& receiver) {
        std::erase_if(takers_, [](const auto& taker) { return taker.first.isNull(); });
        const auto takers = takers_;  // a taker may add or end one
        for (const auto& [owner, take] : takers) {
            if (!owner.isNull() && take(key, receiver)) return true;
        }
        return false;
    }
    static quint32 Id(const QKeyEvent& key) {
        return key.nativeScanCode() != 0 ? key.nativeScanCode() : quint32(key.key());
    }
    static QObject* Receiver() {
        if (QWidget* focused = QApplication::focusWidget()) return focused;
        return QApplication::activeWindow();
    }
    const bool detectableRepeat_;  // X repeats a held key by presses alone
    QList<quint32> down_;
    QHash<quint32, Qt::KeyboardModifiers> chords_;  // each held key's modifiers as first pressed
    const QKeyEvent* lastPress_ = nullptr;
    bool lastRepeat_ = false;
    const QEvent* forwarding_ = nullptr;
    quint32 released_ = 0;  // the key last released, and when
    quint64 releasedAt_ = 0;
    std::vector<std::pair<QPointer<QObject>, KeyTaker>> takers_;
};

}  // namespace

namespace {

HeldKeys* Held() {
    static HeldKeys* held = [] {
        auto* keys = new HeldKeys(QApplication::instance(), AskForDetectableRepeat());
        QApplication::instance()->installEventFilter(keys);
        return keys;
    }();
    return held;
}

}  // namespace

void WatchHeldKeys() { Held(); }

bool IsHeldKeyRepeat(const QKeyEvent& event) { return Held()->IsRepeat(event); }

void ForwardKeyPress(QKeyEvent& event, QWidget& to) { Held()->Forward(event, to); }

void TakeKeyPresses(QObject& owner, KeyTaker take) { Held()->AddTaker(owner, std::move(take)); }

}  // namespace platform::qt
