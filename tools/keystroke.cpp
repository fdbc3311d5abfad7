// SPDX-License-Identifier: GPL-3.0-or-later
// Time from a key press to the first repaint of a window, on an X display: presses a key with
// the XTEST extension and waits for the DAMAGE extension to report that the window's pixels
// changed. Used by tools/keystroke-bench.sh.
//   keystroke WINDOW-TITLE KEYS...  (keysym names; each pressed and released in turn)
// Prints one line per key: its name and the microseconds until the repaint.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>

#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

Window Find(Display* display, Window under, const char* title) {
    char* name = nullptr;
    if (XFetchName(display, under, &name) && name != nullptr) {
        const bool found = std::strcmp(name, title) == 0;
        XFree(name);
        if (found) return under;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, under, &root, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && found == 0; ++i) found = Find(display, children[i], title);
    if (children != nullptr) XFree(children);
    return found;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: keystroke WINDOW-TITLE KEYS...\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return 1;
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) return 1;
    const Window window = Find(display, DefaultRootWindow(display), argv[1]);
    if (window == 0) {
        std::fprintf(stderr, "no window %s\n", argv[1]);
        return 1;
    }
    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    for (int key = 2; key < argc; ++key) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));  // let it settle
        XSync(display, False);
        XDamageSubtract(display, damage, None, None);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
        const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(argv[key]));
        const auto start = std::chrono::steady_clock::now();
        XTestFakeKeyEvent(display, code, True, 0);
        XTestFakeKeyEvent(display, code, False, 0);
        XFlush(display);
        bool repainted = false;
        while (!repainted && std::chrono::steady_clock::now() - start < std::chrono::seconds(2)) {
            if (XPending(display) == 0) {
                pollfd connection{ConnectionNumber(display), POLLIN, 0};
                poll(&connection, 1, 10);
                continue;
            }
            XEvent event;
            XNextEvent(display, &event);
            repainted = event.type == damageEvent + XDamageNotify;
        }
        const auto elapsed = std::chrono::steady_clock::now() - start;
        if (!repainted) {
            std::fprintf(stderr, "%s: no repaint within 2 s\n", argv[key]);
            return 1;
        }
        std::printf("%s %lld\n", argv[key],
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()));
        XDamageSubtract(display, damage, None, None);
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    return 0;
}
