#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Judges what `./dev.sh package` built in build-package/ with Debian's and freedesktop.org's
# own tools; any finding fails. Then installs the .deb on this machine, runs the installed
# program, and purges the package again. Needs root or sudo for the install.
set -euo pipefail
cd "$(dirname "$0")/.."
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
fail() { echo "check-package: $*" >&2; exit 1; }

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install build-package --prefix /usr >/dev/null
share=$stage/usr/share
id=com.example.Quarnel

found=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1) || true
[ -z "$found" ] || fail "desktop-file-validate: $found"
appstreamcli validate-tree --no-net --strict "$stage" >/dev/null ||
    fail "appstreamcli: $(appstreamcli validate-tree --no-net --strict "$stage")"
for size in 16 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/$id.png
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    read -r -a bytes <<<"$(od -An -tu1 -j16 -N8 "$png")"
    width=$(((bytes[2] << 8) + bytes[3])) height=$(((bytes[6] << 8) + bytes[7]))
    [ "$width.$height" = "$size.$size" ] || fail "$png is ${width}x$height"
done
[ -s "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
found=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/quarnel.1.gz" 2>&1 >/dev/null)
[ -z "$found" ] || fail "man: $found"

deb=$(ls build-package/quarnel_*.deb)
# A first upload closes no bug report, so there is no "Closes:" for the changelog to carry.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb"

install_deb() {
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "./$deb" >/dev/null
}
# Its dependencies come from the archive: with stale package lists, update them first.
install_deb || { "${sudo[@]}" apt-get update -qq && install_deb; }
version=$(quarnel --version)
[ "$version" = "quarnel $(dpkg-deb -f "$deb" Version | cut -d- -f1)" ] || fail "--version: $version"
log=$(QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='quarnel.icon=true' timeout 3 quarnel 2>&1) ||
    [ $? -eq 124 ] || fail "the installed program did not start: $log"
grep -q "window icon \"$id\" from the theme" <<<"$log" || fail "icon not found by its ID: $log"
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get purge -y -qq quarnel >/dev/null
status=$(dpkg-query -W -f='${Status}' quarnel 2>/dev/null || true)
case $status in "" | *not-installed) ;; *) fail "after purge dpkg still has quarnel: $status" ;; esac
while read -r path; do
    [ -e "/$path" ] && [ ! -d "/$path" ] && fail "/$path left after purge"
done < <(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./||')
echo "check-package: $(basename "$deb") passes"
