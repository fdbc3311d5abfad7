#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Keystroke to repainted answer: on a fresh Xvfb display, with "-" chosen and focus in First
# Value, types "7" and Backspace in turn and times each key until the window's pixels change
# (tools/keystroke.cpp: XTEST and DAMAGE). With a second program (BASELINE=path), both are run
# in turn in the same display and the medians compared.
# Needs a Release build in build/, xvfb, openbox, xdotool and libx11-dev, libxdamage-dev and
# libxtst-dev.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${ROUNDS:-5}
keys=${KEYS:-20}
g++ -O2 -std=c++20 tools/keystroke.cpp -o build/keystroke -lX11 -lXdamage -lXtst

# shellcheck source=tools/benchdisplay.sh
source tools/benchdisplay.sh
openbox >/dev/null 2>&1 &  # gives the window the keyboard as a desktop does; ends with Xvfb
sleep 0.5

measure() {  # program, label
    "$1" >/dev/null 2>&1 &
    local pid=$!
    until xdotool search --onlyvisible --name '^Quarnel$' >/dev/null 2>&1; do sleep 0.02; done
    sleep 0.5
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Quarnel$' | head -1)"
    xdotool key shift+Tab Right Tab Tab  # "-" chosen, back in First Value
    local sequence=()
    for _ in $(seq "$keys"); do sequence+=(7 BackSpace); done
    build/keystroke Quarnel "${sequence[@]}" | awk '{print $2}' >>"$results/$2"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}
median() { sort -n "$1" | awk '{v[NR] = $1} END {printf "%.2f", v[int((NR + 1) / 2)] / 1000}'; }

for _ in $(seq "$rounds"); do
    measure build/src/quarnel Quarnel
    [ -n "${BASELINE:-}" ] && measure "$BASELINE" Baseline
done
echo "keystroke to repaint, median of $((rounds * keys * 2)) keys:"
echo "  Quarnel  $(median "$results/Quarnel") ms"
if [ -n "${BASELINE:-}" ]; then
    echo "  Baseline $(median "$results/Baseline") ms"
    echo "  Quarnel / Baseline: $(bc -l <<<"$(median "$results/Quarnel") / $(median "$results/Baseline")" | cut -c1-4)x"
fi
