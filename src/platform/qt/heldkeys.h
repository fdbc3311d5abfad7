// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QKeyEvent;
class QWidget;

namespace platform::qt {

// Whether a key press is the key held down repeating: X flags few repeats, so a press of a
// key that was pressed and not yet released is one too. The application is watched from
// WatchHeldKeys on (the renderer calls it before any window).
void WatchHeldKeys();
bool IsHeldKeyRepeat(const QKeyEvent& event);
// Delivers a key press to another widget as the same press: a key held down stays held there.
void ForwardKeyPress(QKeyEvent& event, QWidget& to);

}  // namespace platform::qt
