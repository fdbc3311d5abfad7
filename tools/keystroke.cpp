// SPDX-License-Identifier: GPL-3.0-or-later
// Time from a key press to the first repaint of a window, on an X display: presses a key with
// the XTEST extension and waits for the DAMAGE extension to report that the window's pixels
// changed. Used by tools/keystroke-bench.sh.
//   keystroke [-d DISPLAY] WINDOW-TITLE [-d DISPLAY WINDOW-TITLE]... -- KEYS...
// Each key (a keysym name) is pressed and released in each window in turn, the windows taking
// turns at going first, so that programs compared meet the same load on the machine key by
// key; a window is found on the display named before it, else on $DISPLAY. Prints one line
// per key and window: the window's number (1 for the first), the key's name and the
// microseconds until the repaint.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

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

struct Target {
    Display* display = nullptr;
    int damageEvent = 0;
    Damage damage = 0;
};

// Opens the window's display and watches the window for damage; false, and says why, where
// it cannot.
bool Open(Target& target, const char* displayName, const char* title) {
    target.display = XOpenDisplay(displayName);
    if (target.display == nullptr) {
        std::fprintf(stderr, "cannot open display %s\n", displayName ? displayName : "");
        return false;
    }
    int damageError = 0;
    if (!XDamageQueryExtension(target.display, &target.damageEvent, &damageError)) {
        std::fprintf(stderr, "no DAMAGE extension\n");
        return false;
    }
    const Window window = Find(target.display, DefaultRootWindow(target.display), title);
    if (window == 0) {
        std::fprintf(stderr, "no window %s\n", title);
        return false;
    }
    target.damage = XDamageCreate(target.display, window, XDamageReportNonEmpty);
    return true;
}

// Microseconds from the key's press to the window's repaint; -1 where none came in 2 s.
long long TimeKey(Target& target, const char* keyName) {
    Display* display = target.display;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // let it settle
    XSync(display, False);
    XDamageSubtract(display, target.damage, None, None);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(keyName));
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
        repainted = event.type == target.damageEvent + XDamageNotify;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    XDamageSubtract(display, target.damage, None, None);
    if (!repainted) return -1;
    return std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count();
}

}  // namespace

int main(int argc, char* argv[]) {
    std::vector<Target> targets;
    int arg = 1;
    while (arg < argc && std::strcmp(argv[arg], "--") != 0) {
        const char* displayName = nullptr;
        if (std::strcmp(argv[arg], "-d") == 0 && arg + 2 < argc) {
            displayName = argv[arg + 1];
            arg += 2;
        }
        targets.emplace_back();
        if (!Open(targets.back(), displayName, argv[arg])) return 1;
        ++arg;
    }
    if (targets.empty() || arg + 1 >= argc) {
        std::fprintf(stderr,
                     "usage: keystroke [-d DISPLAY] WINDOW-TITLE [-d DISPLAY WINDOW-TITLE]... -- "
                     "KEYS...\n");
        return 2;
    }
    const std::size_t count = targets.size();
    for (int key = arg + 1; key < argc; ++key) {
        // Who goes first turns at every other key: in a sequence that alternates two keys,
        // each key too finds each window first in turn.
        const auto k = static_cast<std::size_t>(key - arg - 1);
        const std::size_t first = k ^ (k >> 1);
        for (std::size_t turn = 0; turn < count; ++turn) {
            const std::size_t which = (first + turn) % count;
            const long long microseconds = TimeKey(targets[which], argv[key]);
            if (microseconds < 0) {
                std::fprintf(stderr, "%s: no repaint of window %zu within 2 s\n", argv[key],
                             which + 1);
                return 1;
            }
            std::printf("%zu %s %lld\n", which + 1, argv[key], microseconds);
        }
    }
    for (Target& target : targets) {
        XDamageDestroy(target.display, target.damage);
        XCloseDisplay(target.display);
    }
    return 0;
}
