#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the calculator against an empty Qt window of the same size and menu bar
# (tools/emptywindow.cpp, built with the same compiler and options), interleaved in one run on
# a fresh Xvfb display: the time from exec until the window is mapped and viewable, and the
# peak memory (VmHWM) once it shows. Prints each one's median and spread (lowest to highest
# of the middle half) and the calculator's medians as ratios to the empty window's.
# Needs a Release build in build/, and xvfb and xdotool. RUNS=15 by default.
# LANGUAGES="en de fr es" starts the calculator once in each language at every run, in turn
# with the empty window (in English), and reports each against the same empty-window runs, so
# that drift between runs does not pass for a difference between languages.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${RUNS:-15}
quarnel=${QUARNEL:-build/src/quarnel}
g++ -O2 -std=c++20 -fPIC tools/emptywindow.cpp -o build/emptywindow \
    $(pkg-config --cflags --libs Qt6Widgets)

# shellcheck source=tools/benchdisplay.sh
source tools/benchdisplay.sh

start_once() {  # program, window title[, language]; appends "ms kB" to the results of the run
    local start end pid
    start=$(date +%s%N)
    LANGUAGE=${3:-${LANGUAGE:-}} "$1" >/dev/null 2>&1 &
    pid=$!
    # The wait sleeps between looks, so that it does not take a core from the program.
    wait_for_window "$pid" "$2"
    end=$(date +%s%N)
    sleep 0.3
    local peak
    peak=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000)) $peak" >>"$results/$2${3:+ $3}"
}

languages=(${LANGUAGES:-})
for run in $(seq "$runs"); do
    if ((${#languages[@]})); then
        # Each language in turn, starting one later at each run, the empty window among them.
        starts=(Empty "${languages[@]}")
        for i in $(seq 0 "${#languages[@]}"); do
            which=${starts[(i + run) % ${#starts[@]}]}
            if [ "$which" = Empty ]; then
                start_once build/emptywindow Empty
            else
                start_once "$quarnel" Quarnel "$which"
            fi
        done
        continue
    fi
    # Alternate which goes first, so that neither always meets a warmer cache.
    if ((run % 2)); then
        start_once build/emptywindow Empty
        start_once "$quarnel" Quarnel
    else
        start_once "$quarnel" Quarnel
        start_once build/emptywindow Empty
    fi
done

# Median and middle half of one column of a title's results.
stats() {  # title, column (1: microseconds, 2: kB)
    sort -n -k"$2","$2" "$results/$1" | awk -v c="$2" '{v[NR] = $c}
        END {printf "%d %d %d", v[int((NR + 1) / 2)], v[int(NR / 4) + 1], v[int(3 * NR / 4 + 0.5)]}'
}
report() {  # title
    read -r t tlow thigh <<<"$(stats "$1" 1)"
    read -r m mlow mhigh <<<"$(stats "$1" 2)"
    printf "%-10s first paint %6.1f ms (%.1f-%.1f)   peak memory %6.1f MB (%.1f-%.1f)\n" "$1" \
        "$(bc -l <<<"$t/1000")" "$(bc -l <<<"$tlow/1000")" "$(bc -l <<<"$thigh/1000")" \
        "$(bc -l <<<"$m/1024")" "$(bc -l <<<"$mlow/1024")" "$(bc -l <<<"$mhigh/1024")"
}
echo "$runs starts each, interleaved:"
report Empty
ratios() {  # title of the calculator's results
    read -r qt _ <<<"$(stats "$1" 1)"
    read -r et _ <<<"$(stats Empty 1)"
    read -r qm _ <<<"$(stats "$1" 2)"
    read -r em _ <<<"$(stats Empty 2)"
    printf "%s / Empty: first paint %.2fx, peak memory %.2fx\n" "$1" "$(bc -l <<<"$qt/$et")" \
        "$(bc -l <<<"$qm/$em")"
}
if ((${#languages[@]})); then
    for language in "${languages[@]}"; do report "Quarnel $language"; done
    for language in "${languages[@]}"; do ratios "Quarnel $language"; done
else
    report Quarnel
    ratios Quarnel
fi
