#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Tallyframe's one entry point: installs what is missing, builds, runs, tests.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libxcb1-dev libxcb-xkb-dev
    dpkg-dev qt6-tools-dev qt6-l10n-tools po4a)
RUNTIME_PACKAGES=(libqt6widgets6 qt6-qpa-plugins qt6-wayland fonts-liberation2 fonts-dejavu-core
    qt6-translations-l10n fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-cjk)
TEST_PACKAGES=(xvfb xauth openbox xdotool x11-utils imagemagick dbus-daemon dbus-bin at-spi2-core
    python3 python3-pyatspi python3-xlib xclip wmctrl desktop-file-utils appstream appstream-compose
    dpkg-dev file binutils lintian devscripts librsvg2-bin librsvg2-common libjxl-tools man-db python3-debian weston
    qt6-gtk-platformtheme x11-xkb-utils xkb-data libx11-data python3-gi gir1.2-gtk-3.0
    orca xsettingsd)
# The fuzz build: clang, and its fuzzer runtime, which clang only recommends.
FUZZ_PACKAGES=(clang libclang-rt-dev)

usage() {
    cat <<'USAGE'
usage: ./dev.sh COMMAND

  run         install what is missing, build a release build and open the calculator
  test [WHERE...]
              install what is missing, build and run every test: here, then in a
              Debian 13 (trixie) and a Debian testing root (Qt 6.8, Qt 6.11)
              made with debootstrap and kept in ~/.cache/tallyframe/roots;
              WHERE is here, trixie or testing to run just those, or quick for
              the widget tests alone
  build       build only
  deps        install every package that building and testing need
  package     build the Debian package under build/release/
  screenshot  render the three windows to docs/*.png in a virtual X desktop
  bench [WHERE...] [RUNS] [OPTIONS]
              start-up, keys, idle and memory against the same window in stock Qt
              and a bare Qt window, on X11 (Xvfb, openbox) and Wayland (weston):
              here, or in the trixie and testing roots; 5 runs unless told
              (bench/README.md has the options)
  soak        resident memory of one program through a 30-minute X storm;
              --minutes M for another length, --heaptrack FILE to record every
              allocation (bench/heapgrowth.py shows what grew between two times)
USAGE
}

say() { printf 'dev.sh: %s\n' "$*" >&2; }

install_packages() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if ! command -v apt-get >/dev/null 2>&1; then
        say "this system has no apt-get; install these packages (or their equivalents) and run again: ${missing[*]}"
        exit 1
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || { say "need root or sudo to install: ${missing[*]}"; exit 1; }
        sudo=(sudo)
    fi
    say "installing ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

# The bench fetches these with `apt-get download`, which needs them in apt's lists.
ensure_known_to_apt() {
    apt-cache show "$@" >/dev/null 2>&1 && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    say "updating apt's package lists to fetch $*"
    "${sudo[@]}" apt-get update -qq
}

# build PRESET [TARGET...]: every target unless told
build() {
    local preset=$1
    shift
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" ${1:+--target} "$@"
}

release_name() { (. /etc/os-release && echo "${VERSION_CODENAME:-$ID}"); }
qt_version() { dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null | sed 's/[+~-].*//'; }
verdict() { [ "$1" -eq 0 ] && echo passed || echo "FAILED (status $1)"; }

# The whole suite on this machine, in the builds named (all three unless told): the
# sanitizer build first, with the event storms, then the release build, then the
# fuzz targets' short runs in the clang build.
test_here() {
    local presets=("$@")
    [ ${#presets[@]} -gt 0 ] || presets=(asan release fuzz)
    install_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    if [[ " ${presets[*]} " == *" fuzz "* ]]; then
        install_packages "${FUZZ_PACKAGES[@]}"
    fi
    local preset failed=0
    for preset in "${presets[@]}"; do
        build "$preset" || return 1
    done
    # The storm and the desktop tests mostly wait on their event loops: run them side by side.
    local jobs
    jobs=$(nproc)
    [ "$jobs" -ge 6 ] || jobs=6
    for preset in "${presets[@]}"; do
        case "$preset" in
        asan) echo "== widget tests, desktop tests and the event storms under the address, leak and undefined-behaviour sanitizers ($(release_name))" ;;
        release) echo "== the widget, desktop and install tests on the release build ($(release_name))" ;;
        fuzz) echo "== the fuzz targets against their models, built with clang ($(release_name))" ;;
        esac
        ctest --preset "$preset" -j "$jobs" || failed=1
    done
    return "$failed"
}

# The other releases' roots are made and entered as root.
in_root() {
    if [ "$(id -u)" -eq 0 ]; then
        tests/releases/root.sh "$@"
    else
        sudo tests/releases/root.sh "$@"
    fi
}

command=${1:-}
case "$command" in
run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        say "no display to open the calculator on (neither DISPLAY nor WAYLAND_DISPLAY is set)."
        say "Run it from a terminal of your desktop session, or over 'ssh -X'. To start it on an"
        say "invisible virtual display instead, which shows nothing but that it builds and starts:"
        command -v xvfb-run >/dev/null 2>&1 \
            || say "  $([ "$(id -u)" -eq 0 ] || echo 'sudo ')apt-get install xvfb xauth"
        say "  xvfb-run -a ./dev.sh run     (Ctrl+C ends it)"
        exit 1
    fi
    install_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}"
    build release tallyframe
    exec ./build/release/app/tallyframe
    ;;
deps)
    install_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    ;;
build)
    install_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}"
    build release
    ;;
test)
    shift
    if [ "${1:-}" = quick ]; then
        install_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}"
        build release
        ctest --preset release -L widget -j "$(nproc)"
        exit
    fi
    if [ $# -eq 0 ]; then
        set -- here trixie testing
        say "the whole suite: here, then in a Debian 13 (trixie) and a Debian testing root that"
        say "it makes with debootstrap the first time (about half an hour in all on a fresh"
        say "two-core machine, some ten minutes once the roots are made)"
    fi
    results=()
    failed=0
    for where in "$@"; do
        if [ "$where" = here ]; then
            status=0
            test_here || status=$?
            results+=("$(release_name), Qt $(qt_version): $(verdict $status)")
        else
            echo "== the whole suite in the Debian $where root"
            status=0
            { in_root make "$where" && in_root run "$where" ./dev.sh test-here release; } || status=$?
            results+=("$where, Qt $(in_root run "$where" ./dev.sh qt-version 2>/dev/null \
                || echo unknown): $(verdict $status)")
        fi
        [ "$status" -eq 0 ] || failed=1
    done
    echo "== results"
    printf '%s\n' "${results[@]}"
    exit "$failed"
    ;;
test-here)
    shift
    test_here "$@"
    ;;
qt-version)
    qt_version
    ;;
package)
    install_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" file
    build release
    (cd build/release && cpack)
    ;;
screenshot)
    install_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    build release
    # A module of the desktop tests' package, run from tests/ as they are.
    here=$PWD
    (cd tests && /usr/bin/python3 -m e2e.screenshot "$here/build/release/app/tallyframe" "$here/docs")
    ;;
bench)
    shift
    # bench [WHERE...] [RUNS] [run.py's options]: here unless told, trixie and testing in their roots
    wheres=()
    while [ $# -gt 0 ] && [[ " here trixie testing " == *" $1 "* ]]; do
        wheres+=("$1")
        shift
    done
    [ ${#wheres[@]} -gt 0 ] || wheres=(here)
    for where in "${wheres[@]}"; do
        if [ "$where" = here ]; then
            bench_packages=(xvfb xauth x11-utils openbox dbus-daemon dbus-bin weston binutils python3
                fontconfig dpkg libxcb-damage0-dev libxcb-xtest0-dev)
            install_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${bench_packages[@]}"
            case " $* " in *" --noto "*) ensure_known_to_apt fonts-noto-core fonts-noto-cjk ;; esac
            build release tallyframe floor baseline startwatch
            python3 bench/run.py build/release --qt "$(qt_version)" "$@"
        else
            echo "== the bench in the Debian $where root"
            in_root make "$where"
            in_root run "$where" ./dev.sh bench-in-root "$where" "$@"
            # The root works in a copy of this checkout; its results come back here.
            cp "$(in_root path "$where")/src/$(basename "$PWD")/bench/results/$where.json" bench/results/
        fi
    done
    ;;
bench-in-root)
    where=$2
    shift 2
    exec ./dev.sh bench here --release "$where" "$@"
    ;;
soak)
    install_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    case " ${*:2} " in *" --heaptrack"*) install_packages heaptrack zstd ;; esac
    build release tallyframe
    /usr/bin/python3 bench/soak.py build/release "${@:2}"
    ;;
-h | --help | help)
    usage
    ;;
*)
    usage >&2
    exit 2
    ;;
esac
