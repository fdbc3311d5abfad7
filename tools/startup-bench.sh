#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Compares the calculator's start-up with an empty Qt window of the same size and menu bar:
# time until the window is mapped on a fresh Xvfb display, and peak memory (VmHWM) once it
# shows. Needs a Release build in build/, and xvfb and xdotool.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-10}
g++ -O2 -std=c++20 -fPIC tools/emptywindow.cpp -o build/emptywindow \
    $(pkg-config --cflags --libs Qt6Widgets)

display_file=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb; rm -f "$display_file"' EXIT
until [ -s "$display_file" ]; do sleep 0.1; done
export DISPLAY=:$(cat "$display_file")

measure() {  # program, window title
    local total_ms=0 peak_kb=0
    for _ in $(seq "$runs"); do
        local start end pid
        start=$(date +%s%N)
        "$1" >/dev/null 2>/dev/null &
        pid=$!
        until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
            kill -0 "$pid" 2>/dev/null || { echo "$1 did not start" >&2; exit 1; }
        done
        end=$(date +%s%N)
        sleep 0.3
        peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
        kill "$pid"
        wait "$pid" 2>/dev/null || true
        total_ms=$((total_ms + (end - start) / 1000000))
    done
    echo "$2: $((total_ms / runs)) ms to a shown window, ${peak_kb} kB peak memory"
}
measure build/emptywindow Empty
measure build/src/quarnel Quarnel
