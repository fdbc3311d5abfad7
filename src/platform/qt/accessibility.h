// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform::qt {

// What assistive technology sees of the renderer's own widgets: a value label is static text
// with a text interface over its whole value; a graphical option is a radio button (checked
// state, grouped by its parent); a command button is a push button. Their actions click the
// button at once, so they raise the control's event as a mouse click does.
void InstallAccessibility();

}  // namespace platform::qt
