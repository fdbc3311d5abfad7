# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by dev.sh and tools/check-package.sh: runs a command as root, as it is for root,
# else through sudo; without either it stops with what to do.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "$(basename "$0"): installing packages needs root: run this as root, or install sudo" >&2
        exit 1
    fi
}
