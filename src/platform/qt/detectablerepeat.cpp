// SPDX-License-Identifier: GPL-3.0-or-later
#include "detectablerepeat.h"

#include <QGuiApplication>
#include <cstdlib>

#ifdef QUARNEL_XKB
// The C header names a field "explicit", a keyword of C++.
#define explicit xcb_explicit
#include <xcb/xkb.h>
#undef explicit
#endif

namespace platform::qt {

bool AskForDetectableRepeat() {
#ifdef QUARNEL_XKB
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return false;
    // Qt's connection: its own events are the ones that must come without the releases.
    xcb_xkb_use_extension_reply_t* xkb = xcb_xkb_use_extension_reply(
        connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
        nullptr);
    const bool hasXkb = xkb != nullptr && xkb->supported != 0;
    std::free(xkb);
    if (!hasXkb) return false;
    constexpr uint32_t kDetectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    xcb_xkb_per_client_flags_reply_t* flags =
        xcb_xkb_per_client_flags_reply(connection,
                                       xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD,
                                                                kDetectable, kDetectable, 0, 0, 0),
                                       nullptr);
    const bool granted = flags != nullptr && (flags->value & kDetectable) != 0;
    std::free(flags);
    return granted;
#else
    return false;
#endif
}

}  // namespace platform::qt
