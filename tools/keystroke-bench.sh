#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keystroke to repainted window: with "5 -" typed (so focus is in Second Value), types "7" and
# Backspace in turn and times each key until the window's pixels change (tools/keystroke.cpp:
# XTEST and DAMAGE). The baseline is Qt's own line edit alone in a window of the same size
# (tools/lineedit.cpp), or another program (BASELINE=path, its window titled BASELINE_TITLE),
# given the same keys from its own start. Each program has a fresh Xvfb display of its own,
# and they take turns key by key, so that both meet the same load on the machine. The digit
# and Backspace are compared apart, median to median, each over ROUNDS starts (5) of KEYS
# presses (20); the run fails where either costs more than LIMIT times the baseline's (1.3).
# Needs a Release build in build/, xvfb, openbox, xdotool, bc, qt6-base-dev and libx11-dev,
# libxdamage-dev and libxtst-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${ROUNDS:-5}
keys=${KEYS:-20}
limit=${LIMIT:-1.3}
g++ -O2 -std=c++20 tools/keystroke.cpp -o build/keystroke -lX11 -lXdamage -lXtst
if [ -z "${BASELINE:-}" ]; then
    g++ -O2 -std=c++20 -fPIC tools/lineedit.cpp -o build/lineedit \
        $(pkg-config --cflags --libs Qt6Widgets)
    BASELINE=build/lineedit BASELINE_TITLE="Line edit"
fi
quarnel=${QUARNEL:-build/src/quarnel}
baseline_title=${BASELINE_TITLE:-Quarnel}

# shellcheck source=tools/benchdisplay.sh
source tools/benchdisplay.sh
quarnel_display=$DISPLAY
baseline_display=
new_display baseline_display
# Each display has a window manager, which gives the window the keyboard as a desktop does;
# it ends with its Xvfb.
DISPLAY=$quarnel_display openbox >/dev/null 2>&1 &
DISPLAY=$baseline_display openbox >/dev/null 2>&1 &
sleep 0.5

start() {  # display, program, window title; sets $pid
    DISPLAY=$1 "$2" >/dev/null 2>&1 &
    pid=$!
    DISPLAY=$1 wait_for_window "$pid" "$3"
}
ready() {  # display, window title: focused, "5 -" typed
    sleep 0.5
    DISPLAY=$1 xdotool windowfocus --sync \
        "$(DISPLAY=$1 xdotool search --onlyvisible --name "^$2\$" | head -1)"
    DISPLAY=$1 xdotool type -- '5-'
}

sequence=()
for _ in $(seq "$keys"); do sequence+=(7 BackSpace); done
for _ in $(seq "$rounds"); do
    start "$quarnel_display" "$quarnel" Quarnel
    quarnel_pid=$pid
    start "$baseline_display" "$BASELINE" "$baseline_title"
    baseline_pid=$pid
    ready "$quarnel_display" Quarnel
    ready "$baseline_display" "$baseline_title"
    # Each key's times go to their own file: results/PROGRAM.KEY, in microseconds.
    build/keystroke -d "$quarnel_display" Quarnel -d "$baseline_display" "$baseline_title" \
        -- "${sequence[@]}" |
        awk -v to="$results" '{print $3 >>(to "/" ($1 == 1 ? "Quarnel" : "Baseline") "." $2)}'
    kill "$quarnel_pid" "$baseline_pid"
    wait "$quarnel_pid" "$baseline_pid" 2>/dev/null || true
done

median() {  # in milliseconds
    sort -n "$1" | awk '{v[NR] = $1} END {printf "%.3f", v[int((NR + 1) / 2)] / 1000}'
}
spread() {  # the middle half of the times, in milliseconds
    sort -n "$1" | awk '{v[NR] = $1}
        END {printf "%.3f-%.3f", v[int(NR / 4) + 1] / 1000, v[int(3 * NR / 4) + 1] / 1000}'
}
echo "keystroke to repaint, median (middle half) of $((rounds * keys)) presses of each key:"
failed=0
for key in 7 BackSpace; do
    quarnel_ms=$(median "$results/Quarnel.$key")
    baseline_ms=$(median "$results/Baseline.$key")
    ratio=$(bc -l <<<"scale = 3; $quarnel_ms / $baseline_ms")
    mark=""
    if [ "$(bc -l <<<"$ratio > $limit")" = 1 ]; then
        mark="  over ${limit}x"
        failed=1
    fi
    printf '  %-9s Quarnel %s ms (%s)  Baseline %s ms (%s)  %.2fx%s\n' "$key" \
        "$quarnel_ms" "$(spread "$results/Quarnel.$key")" \
        "$baseline_ms" "$(spread "$results/Baseline.$key")" "$ratio" "$mark"
done
exit "$failed"
