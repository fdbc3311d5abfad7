// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform::qt {

// Asks X to repeat a held key as presses alone, without a release before each (XKB's
// detectable auto-repeat), so that a press of a key still down is a repeat and any other is a
// new press, whenever the events arrive. True where X agreed; false elsewhere (another window
// system, or an X without XKB), where a repeat is told by the key event's own flag and time.
bool AskForDetectableRepeat();

}  // namespace platform::qt
