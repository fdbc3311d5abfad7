# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks: starts a fresh Xvfb display and exports DISPLAY, makes a folder
# for the results in $results, and removes both when the script exits. new_display starts
# another, for a program that is to have a display of its own.
results=$(mktemp -d)
xvfbs=()
trap 'kill "${xvfbs[@]}"; rm -rf "$results"' EXIT
# Starts an Xvfb display and sets the variable named by its argument to the display's name.
new_display() {  # variable
    local display_file
    display_file=$(mktemp -p "$results")
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$display_file" >/dev/null 2>&1 &
    local xvfb=$!
    xvfbs+=("$xvfb")
    local deadline=$((SECONDS + 10))
    until [ -s "$display_file" ]; do
        kill -0 "$xvfb" 2>/dev/null || { echo "Xvfb did not start" >&2; exit 1; }
        ((SECONDS < deadline)) || { echo "Xvfb gave no display within 10 s" >&2; exit 1; }
        sleep 0.05
    done
    printf -v "$1" ':%s' "$(cat "$display_file")"
}
# Waits for a process's window by its exact title, at most 30 s, while the process lives.
wait_for_window() {  # pid, title
    local deadline=$((SECONDS + 30))
    until xdotool search --onlyvisible --name "^$2\$" >/dev/null 2>&1; do
        kill -0 "$1" 2>/dev/null || { echo "no window '$2': the program ended" >&2; exit 1; }
        ((SECONDS < deadline)) || { echo "no window '$2' within 30 s" >&2; exit 1; }
        sleep 0.002
    done
}
new_display DISPLAY
export DISPLAY
