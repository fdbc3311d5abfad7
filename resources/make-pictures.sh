#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws Quarnel's pictures: the application icon as PNG at every size a launcher uses, from
# the one drawing icon.svg (with rsvg-convert), and with ImageMagick the window logo (127x35)
# and the About logo (341x93), each also at twice the size for high-DPI screens (Qt's @2x).
# Run it after changing a drawing; the pictures it writes are committed next to it.
# Needs: librsvg2-bin imagemagick fonts-dejavu-core.
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans-Bold

for size in 16 24 32 48 64 128 256; do
    rsvg-convert --width "$size" --height "$size" icon.svg --output "icons/$size.png"
done

# A blue band with the name; the About logo adds a small equation at the right.
band() {  # scale, width, height, point size, further ImageMagick arguments
    local scale=$1 width=$(($2 * $1)) height=$(($3 * $1)) point=$(($4 * $1))
    shift 4
    convert -size "${width}x${height}" gradient:'#1f3f7f-#4f7fcf' \
        -font "$font" -fill white -pointsize "$point" -gravity west \
        -annotate +"$((height / 4))"+0 'Quarnel' "$@"
}
for scale in 1 2; do
    suffix=$([ "$scale" = 1 ] || echo "@${scale}x")
    band "$scale" 127 35 20 -type TrueColor "PNG24:logo$suffix.png"
    band "$scale" 341 93 34 -font DejaVu-Sans -fill '#ffd040' -pointsize $((20 * scale)) \
        -gravity east -annotate +$((18 * scale))+0 '6 × 7 = 42' -type TrueColor \
        "PNG24:about-logo$suffix.png"
done
