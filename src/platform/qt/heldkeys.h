// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QKeyEvent;
class QObject;
class QWidget;

namespace platform::qt {

// Whether a key press is the key held down repeating: X flags few repeats, so a press of a
// key that was pressed and not yet released is one too. The application is watched from
// WatchHeldKeys on (the renderer calls it before any window).
void WatchHeldKeys();
bool IsHeldKeyRepeat(const QKeyEvent& event);
// Delivers a key press to another widget as the same press: a key held down stays held there.
void ForwardKeyPress(QKeyEvent& event, QWidget& to);
// Hands each key press, once weighed, to `take` for as long as `owner` lives: where the press
// arrives first (`receiver`: the focus, else the window), before anything there hears it. A
// press that `take` takes (true) goes no further.
using KeyTaker = std::function<bool(QKeyEvent& event, QObject& receiver)>;
void TakeKeyPresses(QObject& owner, KeyTaker take);

}  // namespace platform::qt
