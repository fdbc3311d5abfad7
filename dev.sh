#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Quarnel on a Debian machine: installs what is missing, then
#   ./dev.sh run      builds (Release) and starts the calculator;
#   ./dev.sh test     builds and runs every test: in the Release build the package is made
#                     from, then in one clang build under AddressSanitizer and
#                     UndefinedBehaviorSanitizer that also fuzzes each target for a minute; then
#                     builds the package once more, from a fresh clone, to the same bytes, and
#                     puts it through its validators; only on a disposable machine (CI=true or
#                     QUARNEL_INSTALL_CHECK=1) is the package also installed, run and purged;
#   ./dev.sh quick    rebuilds what changed in build/ and runs the tests that need no display
#                     (or the tests whose names match its argument, a ctest -R pattern);
#   ./dev.sh package  builds the Debian package into build-package/.
# Nothing is installed on the machine but the packages these need.
set -euo pipefail
cd "$(dirname "$0")"

# qt6-base-private-dev: the widget tests wake Qt's accessibility as Qt's own tests do, to hear
# what it tells a screen reader; the package build has no tests and does without it.
packages=(cmake make g++ git qt6-base-dev qt6-base-private-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n libgl-dev libgtest-dev libboost-dev libxcb-xkb-dev fonts-dejavu-core
    fonts-liberation)
package_packages=(dpkg-dev)
# clang's libFuzzer runtime is added once clang is there, for the version it is.
test_packages=(clang desktop-file-utils appstream lintian man-db)

# shellcheck source=tools/as-root.sh
source tools/as-root.sh

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    # The package lists are fetched once a run.
    if [ -z "${lists_updated:-}" ]; then
        as_root apt-get update -qq
        lists_updated=1
    fi
    # sudo starts commands with a clean environment: the setting goes in through env.
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# The libFuzzer runtime of the clang that the fuzz build uses.
fuzz_runtime() {
    echo "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
}

build() {  # build directory, then extra cmake arguments
    local dir=$1
    shift
    # Unity builds compile a target's sources a batch at a time: each header once a batch.
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_UNITY_BUILD=ON "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
}

run_tests() {  # build directory, then extra ctest arguments
    local dir=$1
    shift
    QT_QPA_PLATFORM=offscreen ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" "$@"
}

# Fuzzes a target for a minute from its committed corpus; a finding fails the run and
# leaves the input that found it in build-checked/.
fuzz() {
    local target=$1
    shift
    local work=build-checked/corpus-$target log=build-checked/fuzz-$target.log
    mkdir -p "$work"
    if ! build-checked/tests/fuzz_"$target" -max_total_time=60 -print_final_stats=1 \
        -artifact_prefix=build-checked/ "$@" "$work" "tests/fuzz/corpus/$target" >"$log" 2>&1; then
        cat "$log"
        echo "fuzz_$target found a failing input" >&2
        return 1
    fi
    grep -E 'stat::number_of_executed_units|stat::new_units_added' "$log" | sed "s/^/fuzz_$target /"
}

# With Debian's build flags, all hardening on, as a Debian package is built; its times are
# those of the last commit (SOURCE_DATE_EPOCH, where the caller gives none), so that two
# builds of one commit give the same bytes. Configures and builds the folder it is given, with
# any further cmake arguments.
package_build() {
    local dir=$1 cppflags cxxflags ldflags
    shift
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
    fi
    export SOURCE_DATE_EPOCH
    cppflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)
    cxxflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS)
    ldflags=$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)
    # dpkg's map of this folder breaks apart where its name has a space: CMakeLists.txt maps it.
    cxxflags=${cxxflags//"-ffile-prefix-map=$PWD=."/}
    # cpack writes the archive's members with the builder's umask; dpkg-buildpackage sets 022.
    umask 022
    rm -f "$dir"/quarnel_*.deb
    build "$dir" -DCMAKE_INSTALL_PREFIX=/usr \
        "-DCMAKE_CXX_FLAGS=$cppflags $cxxflags" "-DCMAKE_EXE_LINKER_FLAGS=$ldflags" "$@"
    (cd "$dir" && cpack -G DEB >/dev/null)
    ls "$dir"/quarnel_*.deb
}

case "${1:-}" in
    run)
        install_missing "${packages[@]}"
        BUILD_TARGET=quarnel build build  # the program alone: the tests are not waited for
        exec build/src/quarnel
        ;;
    test)
        phase() { echo "dev.sh test: $1 took $((SECONDS - phase_start)) s"; phase_start=$SECONDS; }
        phase_start=$SECONDS
        install_missing "${packages[@]}" "${test_packages[@]}" "${package_packages[@]}"
        install_missing "$(fuzz_runtime)"
        phase "installing what was missing"
        # The tests run on the very program the package holds: this build is also the first
        # of the two that the package check holds to the same bytes.
        package_build build -DBUILD_TESTING=ON -DQUARNEL_WERROR=ON
        phase "the Release build, as the package builds it"
        run_tests build
        phase "its tests"
        # One instrumented build: every test under the sanitizers, and the fuzz targets.
        CC=clang CXX=clang++ build build-checked -DQUARNEL_SANITIZE=ON -DQUARNEL_FUZZ=ON \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
            -DQUARNEL_WERROR=ON
        phase "the sanitizer and fuzz build"
        # The seed corpora are left to the fuzzing, which runs each of them first.
        LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp ASAN_OPTIONS=detect_leaks=1 \
            UBSAN_OPTIONS=print_stacktrace=1 \
            run_tests build-checked -E '^fuzz_.*_corpus$'
        phase "its tests"
        # The two targets side by side, one a core.
        fuzz numerictext &
        numerictext=$!
        fuzz calc -max_len=256 &
        calc=$!
        fuzzing=ok
        wait "$numerictext" || fuzzing=failed
        wait "$calc" || fuzzing=failed
        [ "$fuzzing" = ok ]
        phase "fuzzing"
        tools/check-package.sh build/quarnel_*.deb
        phase "the package check"
        ;;
    quick)
        install_missing "${packages[@]}"
        build build -DQUARNEL_WERROR=ON
        if [ -n "${2:-}" ]; then run_tests build -R "$2"; else run_tests build -L logic; fi
        ;;
    package)
        install_missing "${packages[@]}" "${package_packages[@]}"
        package_build build-package -DBUILD_TESTING=OFF
        ;;
    *)
        echo "usage: $0 run|test|quick [pattern]|package" >&2
        exit 2
        ;;
esac
