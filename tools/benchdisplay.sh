# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks: starts a fresh Xvfb display and exports DISPLAY, makes a folder
# for the results in $results, and removes both when the script exits.
display_file=$(mktemp)
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
results=$(mktemp -d)
trap 'kill $xvfb; rm -rf "$display_file" "$results"' EXIT
until [ -s "$display_file" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$display_file")
