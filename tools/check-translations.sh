#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails unless every shipped translation is complete: lupdate, run over the sources into a copy
# of each .ts file, must find no text that the file lacks, and the file must hold no unfinished
# and no obsolete (vanished) entry. So an English text cannot land untranslated. Each entry
# also shows the translator where it is used (its source location) and carries a translator's
# note, but for the few whose words say all ("OK").
# usage: tools/check-translations.sh [path to lupdate]
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in translations/*.ts; do
    copy=$work/$(basename "$ts")
    cp "$ts" "$copy"
    report=$("$lupdate" src -locations relative -ts "$copy" 2>&1)
    found=$(grep -oE 'Found [0-9]+ source text\(s\) \([0-9]+ new' <<<"$report" || true)
    texts=$(grep -oE '[0-9]+' <<<"$found" | head -1 || true)
    new=$(grep -oE '[0-9]+' <<<"$found" | tail -1 || true)
    if [ -z "$found" ]; then
        echo "$ts: lupdate gave no counts:" >&2
        echo "$report" >&2
        status=1
        continue
    fi
    unfinished=$(grep -c 'type="unfinished"' "$copy" || true)
    obsolete=$(grep -cE 'type="(vanished|obsolete)"' "$copy" || true)
    echo "$ts: $texts texts marked; $new missing, $unfinished unfinished, $obsolete obsolete"
    if [ "$new" != 0 ] || [ "$unfinished" != 0 ] || [ "$obsolete" != 0 ]; then
        grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$copy" | grep '<source>' >&2 || true
        status=1
    fi
    # The entries without a location, and those without a note that are not plain.
    unplaced=$(awk '/<message/ { placed = 0 } /<location/ { placed = 1 }
        /<source>/ { source = $0 } /<\/message>/ && !placed { print source }' "$copy")
    unexplained=$(awk '/<message/ { noted = 0 } /<(extra)?comment>/ { noted = 1 }
        /<source>/ { source = $0 }
        /<\/message>/ && !noted && source !~ /<source>OK<\/source>/ { print source }' "$copy")
    if [ -n "$unplaced" ]; then
        echo "$ts: entries without a source location:" >&2
        echo "$unplaced" >&2
        status=1
    fi
    if [ -n "$unexplained" ]; then
        echo "$ts: entries without a translator's note:" >&2
        echo "$unexplained" >&2
        status=1
    fi
done
# Each language also names and describes the program where the desktop finds it: the desktop
# entry's four localized keys, and every text of the metainfo that English has.
desktop=data/com.example.Quarnel.desktop
metainfo=data/com.example.Quarnel.metainfo.xml.in
english=$(grep -cE '^\s*<(name|summary|p|li)>' "$metainfo")
for ts in translations/quarnel_*.ts; do
    code=$(basename "$ts" .ts)
    code=${code#quarnel_}
    for key in Name GenericName Comment Keywords; do
        if ! grep -q "^$key\[$code\]=" "$desktop"; then
            echo "$desktop: no $key[$code]" >&2
            status=1
        fi
    done
    translated=$(grep -cE "^\s*<(name|summary|p|li) xml:lang=\"$code\">" "$metainfo" || true)
    if [ "$translated" != "$english" ]; then
        echo "$metainfo: $translated of $english texts in $code" >&2
        status=1
    fi
done
exit "$status"
