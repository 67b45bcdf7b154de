#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# root.sh copies a checkout into a root whatever its files are called: a checkout whose
# file names hold quotes, $(...), backticks, a leading dash, a backslash and a new
# line is copied whole, ignored files and tracked files deleted in the work tree left
# out, and no name is run as a command.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { printf 'test_copy: %s\n' "$*" >&2; exit 1; }

checkout=$work/checkout
mkdir -p "$checkout/tests/releases"
cp "$here/root.sh" "$checkout/tests/releases/"
cd "$checkout"
git init -q
# Each of these, run by a shell, would make the file ran-* in the checkout.
names=(
    "it's \$(touch ran-dollar).txt"
    "\`touch ran-backtick\`.txt"
    "\"; touch ran-quote; \".txt"
    "-C .. ran-dash"
    "back\\slash {}.txt"
    $'new\nline.txt'
    "sub dir/\$(touch ran-sub)/file"
)
for name in "${names[@]}"; do
    mkdir -p "$(dirname -- "$name")"
    printf 'the file %s\n' "$name" >"./$name"
done
printf 'ignored.log\n' >.gitignore
echo gone >deleted.txt
git add -A
git -c user.name=test -c user.email=test@tallyframe.invalid commit -qm files
rm deleted.txt
echo new >"untracked \$(touch ran-untracked).txt"
echo log >ignored.log

copy=$work/copy
mkdir "$copy"
(cd "$work" && "$checkout/tests/releases/root.sh" copy copy) \
    || fail "root.sh copy failed"

ran=$(find "$work" -name 'ran-*' -print)
[ -z "$ran" ] || fail "file names ran as commands, leaving: $ran"
for name in "${names[@]}"; do
    [ -f "$copy/$name" ] || fail "the copy lacks $(printf %q "$name")"
    cmp -s -- "$checkout/$name" "$copy/$name" || fail "the copy of $(printf %q "$name") differs"
done
[ -f "$copy/untracked \$(touch ran-untracked).txt" ] || fail "the copy lacks the untracked file"
[ -f "$copy/tests/releases/root.sh" ] || fail "the copy lacks root.sh"
[ ! -e "$copy/ignored.log" ] || fail "the copy holds the ignored file"
[ ! -e "$copy/deleted.txt" ] || fail "the copy holds the file deleted from the work tree"
expected=$(( ${#names[@]} + 3 ))  # the untracked file, .gitignore and root.sh
count=$(find "$copy" -type f -print0 | tr -dc '\0' | wc -c)
[ "$count" -eq "$expected" ] || fail "the copy holds $count files, not $expected:
$(cd "$copy" && find . -type f)"
echo "test_copy: the copy holds all $count files, and no name ran"
