#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keystroke to repainted window: on a fresh Xvfb display, with "5 -" typed (so focus is in
# Second Value), types "7" and Backspace in turn and times each key until the window's pixels
# change (tools/keystroke.cpp: XTEST and DAMAGE). The baseline is Qt's own line edit alone
# in a window of the same size (tools/lineedit.cpp), or another program (BASELINE=path, its
# window titled BASELINE_TITLE); both run in turn in the same display, the baseline getting
# the same keys from its own start. The digit and Backspace are compared apart, median to
# median; the run fails where either costs more than LIMIT times the baseline's (1.3).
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

# shellcheck source=tools/benchdisplay.sh
source tools/benchdisplay.sh
openbox >/dev/null 2>&1 &  # gives the window the keyboard as a desktop does; ends with Xvfb
sleep 0.5

# Each key's times go to their own file: results/PROGRAM.KEY, in microseconds.
measure() {  # program, label, window title
    "$1" >/dev/null 2>&1 &
    local pid=$!
    wait_for_window "$pid" "$3"
    sleep 0.5
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$3\$" | head -1)"
    xdotool type -- '5-'
    local sequence=()
    for _ in $(seq "$keys"); do sequence+=(7 BackSpace); done
    build/keystroke "$3" "${sequence[@]}" |
        awk -v to="$results/$2" '{print $2 >>(to "." $1)}'
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
median() {  # in milliseconds
    sort -n "$1" | awk '{v[NR] = $1} END {printf "%.3f", v[int((NR + 1) / 2)] / 1000}'
}
spread() {  # the middle half of the times, in milliseconds
    sort -n "$1" | awk '{v[NR] = $1}
        END {printf "%.3f-%.3f", v[int(NR / 4) + 1] / 1000, v[int(3 * NR / 4) + 1] / 1000}'
}

for _ in $(seq "$rounds"); do
    measure "${QUARNEL:-build/src/quarnel}" Quarnel Quarnel
    measure "$BASELINE" Baseline "${BASELINE_TITLE:-Quarnel}"
done
echo "keystroke to repaint, median (middle half) of $((rounds * keys)) presses of each key:"
failed=0
for key in 7 BackSpace; do
    quarnel=$(median "$results/Quarnel.$key")
    baseline=$(median "$results/Baseline.$key")
    ratio=$(bc -l <<<"scale = 3; $quarnel / $baseline")
    mark=""
    if [ "$(bc -l <<<"$ratio > $limit")" = 1 ]; then
        mark="  over ${limit}x"
        failed=1
    fi
    printf '  %-9s Quarnel %s ms (%s)  Baseline %s ms (%s)  %.2fx%s\n' "$key" \
        "$quarnel" "$(spread "$results/Quarnel.$key")" \
        "$baseline" "$(spread "$results/Baseline.$key")" "$ratio" "$mark"
done
exit "$failed"
