#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keystroke to repainted answer: on a fresh Xvfb display, with "5 -" typed (so focus is in
# Second Value), types "7" and Backspace in turn and times each key until the window's pixels
# change (tools/keystroke.cpp: XTEST and DAMAGE). The baseline is Qt's own line edit alone
# in a window of the same size (tools/lineedit.cpp), or another program (BASELINE=path, its
# window titled BASELINE_TITLE); both run in turn in the same display and the medians are
# compared; the baseline gets the same keys from its own start.
# Needs a Release build in build/, xvfb, openbox, xdotool, qt6-base-dev and libx11-dev,
# libxdamage-dev and libxtst-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${ROUNDS:-5}
keys=${KEYS:-20}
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

measure() {  # program, label, window title
    "$1" >/dev/null 2>&1 &
    local pid=$!
    wait_for_window "$pid" "$3"
    sleep 0.5
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$3\$" | head -1)"
    xdotool type -- '5-'
    local sequence=()
    for _ in $(seq "$keys"); do sequence+=(7 BackSpace); done
    build/keystroke "$3" "${sequence[@]}" | awk '{print $2}' >>"$results/$2"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
median() { sort -n "$1" | awk '{v[NR] = $1} END {printf "%.2f", v[int((NR + 1) / 2)] / 1000}'; }

for _ in $(seq "$rounds"); do
    measure "${QUARNEL:-build/src/quarnel}" Quarnel Quarnel
    measure "$BASELINE" Baseline "${BASELINE_TITLE:-Quarnel}"
done
echo "keystroke to repaint, median of $((rounds * keys * 2)) keys:"
echo "  Quarnel  $(median "$results/Quarnel") ms"
echo "  Baseline $(median "$results/Baseline") ms"
echo "  Quarnel / Baseline: $(bc -l <<<"$(median "$results/Quarnel") / $(median "$results/Baseline")" | cut -c1-4)x"
