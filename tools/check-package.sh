#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice, from two fresh clones of this tree in two folders at two
# times, and fails unless both are the same bytes. Given a package already built from this tree
# (the test command's Release build), it builds only the second and holds it to that one. Then judges the files of the package itself with
# Debian's and freedesktop.org's own tools; any finding fails.
# Only where the machine is disposable (CI=true, or QUARNEL_INSTALL_CHECK=1) does it also
# install the package, run the installed program and purge it again: that needs root or sudo,
# and refuses to touch a quarnel that is already installed.
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "check-package: $*" >&2; exit 1; }
# shellcheck source=tools/as-root.sh
source tools/as-root.sh

work=$(mktemp -d)
cleanup() { rm -rf "$work"; }
trap cleanup EXIT
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}

# Two builds as two people would make them: each from a fresh clone of what is here now
# (committed or not), in folders of different names and depths, checked out at different
# times and under different umasks. What is not committed is put in a commit of its own that
# no branch names, so that a clone can check it out; the clones share the object store.
snapshot() {
    local index=$work/index
    cp "$(git rev-parse --git-path index)" "$index" 2>/dev/null || true
    GIT_INDEX_FILE=$index git add -A
    local tree
    tree=$(GIT_INDEX_FILE=$index git write-tree)
    if [ "$tree" = "$(git rev-parse 'HEAD^{tree}')" ]; then
        git rev-parse HEAD
    else
        git commit-tree "$tree" -p HEAD -m "check-package: the tree as it is now"
    fi
}
build_clone() {  # folder, umask
    (
        umask "$2"
        git clone -q --no-checkout . "$1"
        git -C "$1" -c advice.detachedHead=false checkout -q "$commit"
        cd "$1" && ./dev.sh package >/dev/null
    )
    ls "$1"/build-package/quarnel_*.deb
}
commit=$(snapshot)
if [ $# -gt 0 ]; then
    first=$1
    [ -s "$first" ] || fail "no package at $first"
else
    first=$(build_clone "$work/first" 022)
fi
sleep 1  # a second later, so that any time stamp would differ
second=$(build_clone "$work/a second person's/quarnel-checkout" 002)
if ! cmp -s "$first" "$second"; then
    echo "check-package: two builds of the same tree differ:" >&2
    if command -v diffoscope >/dev/null; then
        diffoscope "$first" "$second" | head -200 >&2 || true
    else
        cmp -l "$first" "$second" | head -5 >&2 || true
        for member in $(ar t "$first"); do
            cmp -s <(ar p "$first" "$member") <(ar p "$second" "$member") ||
                echo "  member $member differs" >&2
        done
        diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >&2 || true
        mkdir -p "$work/unpacked"
        dpkg-deb -R "$first" "$work/unpacked/first"
        dpkg-deb -R "$second" "$work/unpacked/second"
        diff -rq "$work/unpacked/first" "$work/unpacked/second" >&2 || true
    fi
    exit 1
fi
deb=$work/$(basename "$first")
cp "$first" "$deb"

# The files of the package itself.
stage=$work/stage
dpkg-deb -x "$deb" "$stage"
share=$stage/usr/share
id=com.example.Quarnel
for path in usr/bin/quarnel "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
    "usr/share/icons/hicolor/scalable/apps/$id.svg" usr/share/man/man1/quarnel.1.gz \
    usr/share/doc/quarnel/copyright usr/share/doc/quarnel/changelog.Debian.gz; do
    [ -s "$stage/$path" ] || fail "the package has no /$path"
done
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
# The manual page, in English and in each language it is translated into.
pages=(man/man1/quarnel.1.gz)
for source in data/quarnel.*.1.in; do  # quarnel.<language>.1.in
    language=${source#data/quarnel.} language=${language%.1.in}
    pages+=("man/$language/man1/quarnel.1.gz")
done
for page in "${pages[@]}"; do
    [ -s "$share/$page" ] || fail "the package has no /usr/share/$page"
    found=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/$page" 2>&1 >/dev/null)
    [ -z "$found" ] || fail "man, /usr/share/$page: $found"
done
# A first upload closes no bug report, so there is no "Closes:" for the changelog to carry.
lintian --fail-on error,warning --suppress-tags initial-upload-closes-no-bugs "$deb"

if [ "${CI:-}" != true ] && [ "${QUARNEL_INSTALL_CHECK:-}" != 1 ]; then
    echo "check-package: $(basename "$deb") passes (built twice alike; not installed here:" \
        "CI=true or QUARNEL_INSTALL_CHECK=1 installs, runs and purges it)"
    exit 0
fi

# Install, run, purge: on a disposable machine only.
if dpkg-query -W -f='${Status}' quarnel 2>/dev/null | grep -q "ok installed"; then
    fail "quarnel is installed on this machine already: the install check would replace and" \
        "then purge it, so it does not run"
fi
purge() { as_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq quarnel >/dev/null; }
trap 'purge || true; cleanup' EXIT
install_deb() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "$deb" >/dev/null
}
# Its dependencies come from the archive: with stale package lists, update them first.
install_deb || { as_root apt-get update -qq && install_deb; }
version=$(quarnel --version)
[ "$version" = "quarnel $(dpkg-deb -f "$deb" Version | cut -d- -f1)" ] || fail "--version: $version"
log=$(QT_QPA_PLATFORM=offscreen timeout 3 quarnel 2>&1) ||
    [ $? -eq 124 ] || fail "the installed program did not start: $log"
# Launchers, docks and Wayland compositors find the icon by the desktop entry's name for it.
[ -s "/usr/share/icons/hicolor/48x48/apps/$id.png" ] || fail "no installed icon for $id"

dpkg -L quarnel >"$work/brought"
purge
trap cleanup EXIT
status=$(dpkg-query -W -f='${Status}' quarnel 2>/dev/null || true)
case $status in "" | *not-installed) ;; *) fail "after purge dpkg still has quarnel: $status" ;; esac
# Nothing it brought remains: no file, and no folder that no other package owns.
while read -r path; do
    [ "$path" = /. ] && continue
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        dpkg-query -S "$path" >/dev/null 2>&1 || fail "$path/ left after purge"
    elif [ -e "$path" ] || [ -L "$path" ]; then
        fail "$path left after purge"
    fi
done <"$work/brought"
echo "check-package: $(basename "$deb") passes, built twice alike, installed, run and purged"
