#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# How to use and About, opened by real clicks under a real window manager, must leave the
# calculator's menu bar and Exit in sight, and Exit must then close the calculator with a click
# while both stay open. Offscreen widget tests cannot show this: Qt's offscreen platform places
# no window. Needs a Release build in build/, and xvfb, openbox, xdotool and x11-utils.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/benchdisplay.sh
source tools/benchdisplay.sh
openbox >/dev/null 2>&1 &
trap 'kill $! 2>/dev/null; kill "${xvfbs[@]}"; rm -rf "$results"' EXIT
sleep 0.5
fail() { echo "check-info-windows: $*" >&2; exit 1; }

build/src/quarnel >/dev/null 2>&1 &
calc=$!
wait_for_window "$calc" Quarnel
sleep 0.5
window=$(xdotool search --onlyvisible --name '^Quarnel$' | head -1)
# The client's place on the screen, menu bar included (xwininfo's, which counts the frame).
geometry() {  # window: sets X, Y, WIDTH, HEIGHT
    local info
    info=$(xwininfo -id "$1")
    X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
    HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
}
geometry "$window"
menuBar=21
exitX=$((X + 316)) exitY=$((Y + menuBar + 20))         # Exit, 3960,120 1575x375 twips
helpX=$((X + 52)) helpY=$((Y + menuBar / 2))           # "Help", the second menu title

open_from_help() {  # the item's place in the Help menu, the window's title
    xdotool mousemove "$helpX" "$helpY" click 1
    sleep 0.4
    for _ in $(seq "$1"); do xdotool key Down; done
    xdotool key Return
    wait_for_window "$calc" "$2"
    sleep 0.5
}
# Whether a window's frame covers the point x, y.
covers() {  # window, x, y
    local X Y WIDTH HEIGHT
    geometry "$1"
    local frame=30  # the title bar above the client
    (($2 >= X && $2 < X + WIDTH && $3 >= Y - frame && $3 < Y + HEIGHT))
}
open_from_help 1 Help
open_from_help 2 About
for title in Help About; do
    info=$(xdotool search --onlyvisible --name "^$title\$" | head -1)
    for x in $((X + 10)) "$helpX" $((X + WIDTH - 10)); do
        ! covers "$info" "$x" "$helpY" || fail "$title covers the calculator's menu bar at x=$x"
    done
    ! covers "$info" "$exitX" "$exitY" || fail "$title covers Exit"
done
xdotool mousemove "$exitX" "$exitY" click 1
sleep 1
! xdotool search --onlyvisible --name '^Quarnel$' >/dev/null 2>&1 || fail "Exit left the calculator open"
kill -0 "$calc" 2>/dev/null || fail "the program ended with How to use and About still open"
kill "$calc"
echo "check-info-windows: How to use and About open beside the calculator; Exit closes it"
