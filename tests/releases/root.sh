#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The other Debian releases the program is built and tested on, each a root made
# with debootstrap from the mirror this machine's apt already uses, kept in a cache
# folder outside the checkout and reused while it is whole.
#
#   root.sh path RELEASE            where RELEASE's root is (made or not)
#   root.sh make RELEASE            make RELEASE's root unless it is whole
#   root.sh run RELEASE COMMAND...  run COMMAND in RELEASE's root, in a copy of this
#                                   checkout at /src/NAME, NAME the checkout's folder
#   root.sh copy FOLDER             copy this checkout as it stands into FOLDER
set -euo pipefail
called_in=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/../.."

cache=${TALLYFRAME_ROOTS:-${XDG_CACHE_HOME:-$HOME/.cache}/tallyframe/roots}

say() { printf 'root.sh: %s\n' "$*" >&2; }

# The debootstrap script of each release: testing's code name changes with every
# release, and debootstrap knows testing by its sid script.
script_of() {
    case "$1" in
    trixie) echo trixie ;;
    testing) echo sid ;;
    *) say "unknown release $1 (known: trixie, testing)"; exit 2 ;;
    esac
}

# The first archive URI of this machine's apt sources that serves a release suite,
# whether they are written one line a source or in deb822 form.
mirror() {
    local uri
    uri=$( (cat /etc/apt/sources.list 2>/dev/null; cat /etc/apt/sources.list.d/*.list 2>/dev/null) \
        | awk '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+:\/\//) {
                if ($(i + 1) !~ /-security/) { print $i; exit } } }')
    if [ -z "$uri" ]; then
        uri=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
            /^[[:space:]]*$/ { if (uris != "" && suites !~ /-security/) { print uris; exit } uris = ""; suites = "" }
            /^URIs:/ { uris = $2 }
            /^Suites:/ { suites = $0 }
            END { if (uris != "" && suites !~ /-security/) print uris }' | head -n 1)
    fi
    [ -n "$uri" ] || { say "found no Debian mirror in this machine's apt sources"; exit 1; }
    printf '%s\n' "${uri%/}"
}

root_of() { printf '%s/%s\n' "$cache" "$1"; }

# Copies the checkout as it stands, its tracked and untracked files but not the
# ignored ones, into the folder $1. The names go from git to tar as data, never
# through a shell; a tracked file deleted in the work tree is left out.
copy_checkout() {
    local name
    git ls-files -z --cached --others --exclude-standard \
        | while IFS= read -r -d '' name; do
            if [ -e "$name" ] || [ -L "$name" ]; then printf '%s\0' "$name"; fi
        done \
        | tar --null --verbatim-files-from --no-recursion -T - -cf - \
        | tar -xf - -C "$1"
}

make_root() {
    local release=$1 root script uri
    root=$(root_of "$release")
    script=$(script_of "$release")
    [ -f "$root/.whole" ] && chroot "$root" /bin/true 2>/dev/null && return 0
    command -v debootstrap >/dev/null 2>&1 || {
        say "installing debootstrap"
        apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
    }
    uri=$(mirror)
    say "making the $release root in $root from $uri"
    rm -rf "$root"
    mkdir -p "$root"
    debootstrap --variant=minbase --include=ca-certificates,sudo "$release" "$root" "$uri" \
        "/usr/share/debootstrap/scripts/$script" >"$root.log" 2>&1 \
        || { tail -n 30 "$root.log" >&2; say "debootstrap of $release failed"; exit 1; }
    # testing's Release file on a mirror snapshot can be past its Valid-Until date.
    echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99valid-until"
    echo 'APT::Install-Recommends "false";' >"$root/etc/apt/apt.conf.d/99no-recommends"
    touch "$root/.whole"
}

# Runs its arguments in a mount namespace of its own, so that nothing mounted into
# the root outlives the command.
run_in_root() {
    local release=$1 root copy
    shift
    root=$(root_of "$release")
    # Each checkout its own copy, so that several can use one root side by side.
    copy=/src/$(basename "$PWD")
    [ -f "$root/.whole" ] || { say "no whole $release root; make it first"; exit 1; }
    mkdir -p "$root$copy"
    # A fresh copy of the checkout as it stands, keeping the root's own build folder.
    find "$root$copy" -mindepth 1 -maxdepth 1 ! -name build -exec rm -rf {} +
    copy_checkout "$root$copy"
    cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
    unshare --mount --propagation private -- /bin/bash -euc '
        root=$1 copy=$2; shift 2
        # The root a mount of its own, as / is on a machine: unshare inside needs it.
        mount --bind "$root" "$root"
        mount --rbind /dev "$root/dev"
        mount -t proc proc "$root/proc"
        mount -t sysfs sys "$root/sys"
        mount -t tmpfs -o mode=1777 tmpfs "$root/tmp"
        mount -t tmpfs tmpfs "$root/run"
        mkdir -p "$root/dev/shm"
        exec chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
            LANG=C.UTF-8 TERM=dumb ${CI:+CI=$CI} /bin/bash -c "cd $copy && exec \"\$@\"" bash "$@"
    ' bash "$root" "$copy" "$@"
}

command=${1:-}
case "$command" in
path) root_of "${2:?release}" ;;
make) make_root "${2:?release}" ;;
copy)
    folder=$(cd "$called_in" && realpath "${2:?folder}")
    copy_checkout "$folder"
    ;;
run)
    release=${2:?release}
    shift 2
    run_in_root "$release" "$@"
    ;;
*)
    say "usage: root.sh path|make RELEASE, root.sh run RELEASE COMMAND..., root.sh copy FOLDER"
    exit 2
    ;;
esac
