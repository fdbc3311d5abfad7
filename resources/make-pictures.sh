#!/usr/bin/env bash
# Draws Quarnel's pictures with ImageMagick: the window logo (127x35), the About logo (341x93)
# and the window icon at 16x16 and 32x32 in 16 colours. Run it after changing a drawing; the
# pictures it writes are committed next to it.
set -euo pipefail
cd "$(dirname "$0")"
font=DejaVu-Sans-Bold

# A calculator key pad: a rounded body, a display strip and four operator keys.
icon() {
    local size=$1 s
    s=$(awk "BEGIN{print $size/32}")
    convert -size "${size}x${size}" xc:none \
        -fill '#1f3f7f' -draw "roundrectangle $(awk "BEGIN{print 2*$s, 1*$s, 29*$s, 30*$s, 4*$s, 4*$s}")" \
        -fill '#c0ffc0' -draw "rectangle $(awk "BEGIN{print 6*$s, 5*$s, 25*$s, 11*$s}")" \
        -fill '#ffffff' -draw "rectangle $(awk "BEGIN{print 6*$s, 15*$s, 13*$s, 21*$s}")" \
        -fill '#ffc000' -draw "rectangle $(awk "BEGIN{print 18*$s, 15*$s, 25*$s, 21*$s}")" \
        -fill '#ffffff' -draw "rectangle $(awk "BEGIN{print 6*$s, 23*$s, 13*$s, 27*$s}")" \
        -fill '#ff4040' -draw "rectangle $(awk "BEGIN{print 18*$s, 23*$s, 25*$s, 27*$s}")" \
        -colors 16 "icon-$size.xpm"
}
icon 16
icon 32

# A blue band with the name; the About logo adds a small equation at the right.
band() {
    local width=$1 height=$2 point=$3
    shift 3
    convert -size "${width}x${height}" gradient:'#1f3f7f-#4f7fcf' \
        -font "$font" -fill white -pointsize "$point" -gravity west \
        -annotate +"$((height / 4))"+0 'Quarnel' "$@"
}
band 127 35 20 -type TrueColor PNG24:logo.png
band 341 93 34 -font DejaVu-Sans -fill '#ffd040' -pointsize 20 -gravity east \
    -annotate +18+0 '6 × 7 = 42' -type TrueColor PNG24:about-logo.png
