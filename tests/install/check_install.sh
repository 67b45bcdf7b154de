#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch root and checks what a desktop and a software
# centre read from it (desktop entry, AppStream data, icons, manual page), then builds
# the Debian package and checks it as a Debian packager would: lintian, the hardening
# of the binary, its control fields and changelog, that a second build of the same
# sources packs into the same bytes, and that the program starts.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

id=org.tallyframe.Tallyframe
sizes=(16 24 32 48 64 128 256)
expected=(
    bin/tallyframe
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/tallyframe.1.gz
    share/doc/tallyframe/copyright
    share/doc/tallyframe/changelog.gz
    share/doc/tallyframe/README.md.gz
)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
# The manual page in every language the program speaks that has a translation of it
# (packaging/man/<code>.po), where man looks for it in that language's locales
# (share/man/de/man1 for de_DE and de_AT, share/man/pt_BR/man1); the program's other
# languages have the English page alone.
translations=$(cd "$(dirname "$0")/../../resources/translations" && pwd)
man_catalogues=$(cd "$(dirname "$0")/../../packaging/man" && pwd)
man_languages=()
english_languages=()
for ts in "$translations"/tallyframe_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#tallyframe_}
    [ "$language" = en ] && continue
    if [ -f "$man_catalogues/$language.po" ]; then
        man_languages+=("$language")
        expected+=("share/man/$language/man1/tallyframe.1.gz")
    else
        english_languages+=("$language")
    fi
done

prefix=$scratch/root/usr
cmake --install "$build" --prefix "$prefix" >/dev/null
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "cmake --install did not put $file in place"
done
# Those pages and no other: none in a language without a translation of it.
pages() { (cd "$1" && find share/man -name 'tallyframe.*' | LC_ALL=C sort | tr '\n' ' '); }
wanted_pages=$(printf '%s\n' "${expected[@]}" | grep '^share/man/' | LC_ALL=C sort | tr '\n' ' ')
[ "$(pages "$prefix")" = "$wanted_pages" ] \
    || fail "cmake --install put other manual pages in place than $wanted_pages: $(pages "$prefix")"
desktop-file-validate "$prefix/share/applications/$id.desktop"

# Pedantic validation, less what cannot or need not be met: reverse-DNS ids name the
# application in mixed case (as org.gnome.TextEditor does), and this id is also the
# desktop file's name; the program has no homepage to name; the developer is named
# both as AppStream 1.0 does (Debian 12's 0.16 knows no developer tag) and as older
# readers need it (which 1.0 calls deprecated).
accepted=' (cid-contains-uppercase-letter|url-homepage-missing|developer-name-tag-deprecated|unknown-tag developer)( |$)'
validation=$(appstreamcli validate --pedantic --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml") \
    || grep -qE '^W: .* url-homepage-missing' <<<"$validation" \
    || fail "appstreamcli rejects the metainfo file: $validation"
issues=$(grep -E '^[EWIP]: ' <<<"$validation" | grep -vE "$accepted" || true)
[ -z "$issues" ] || fail "appstreamcli finds fault with the metainfo file: $issues"

for size in "${sizes[@]}"; do
    [ "$(identify -format %wx%h "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png")" = "${size}x$size" ] \
        || fail "the $size pixel icon has the wrong size"
done
# The scalable icon renders, and draws the same picture as the largest fixed size.
rsvg-convert -w 256 -h 256 "$prefix/share/icons/hicolor/scalable/apps/$id.svg" -o "$scratch/svg.png" \
    || fail "the scalable icon does not render"
difference=$(compare -metric RMSE "$scratch/svg.png" "$prefix/share/icons/hicolor/256x256/apps/$id.png" \
    null: 2>&1 | sed -E 's/.*\((.*)\).*/\1/') || true
awk -v d="$difference" 'BEGIN { exit !(d != "" && d < 0.02) }' \
    || fail "the scalable icon and the 256 pixel one differ (RMSE $difference)"

# What a software centre gets: a catalog that lists the component with its icon.
(cd "$scratch" && appstreamcli compose --origin tallyframe --result-root="$scratch/catalog" \
    "$scratch/root" >"$scratch/compose.log" 2>&1) || fail "appstreamcli compose failed: $(cat "$scratch/compose.log")"
catalog=$(zcat "$scratch/catalog/usr/share/swcatalog/xml/tallyframe.xml.gz" 2>/dev/null) \
    || fail "appstreamcli compose wrote no catalog: $(cat "$scratch/compose.log")"
grep -q "<id>$id</id>" <<<"$catalog" || fail "the catalog lacks the component: $catalog"
# Every language the program speaks, the desktop speaks too: the entry's and the
# catalog's texts in each.
for ts in "$(dirname "$0")"/../../resources/translations/tallyframe_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#tallyframe_}
    [ "$language" = en ] && continue
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=" "$prefix/share/applications/$id.desktop" \
            || fail "the desktop entry has no $key[$language]"
    done
    for element in name summary description; do
        grep -q "<$element xml:lang=\"$language\">" <<<"$catalog" \
            || fail "the catalog has no $element in $language: $catalog"
    done
done
icon=$(sed -n 's|.*<icon type="cached" width="64" height="64">\([^<]*\)</icon>.*|\1|p' <<<"$catalog")
[ -n "$icon" ] || fail "the catalog has no 64 pixel icon: $catalog"
icon=$scratch/catalog/usr/share/swcatalog/icons/tallyframe/64x64/$icon
# Debian testing's AppStream caches the icons as JPEG XL, which ImageMagick cannot read.
if [ "${icon##*.}" = jxl ]; then
    djxl "$icon" "$scratch/icon.png" >/dev/null 2>&1 || fail "the catalog's 64 pixel icon does not decode"
    icon=$scratch/icon.png
fi
[ "$(identify -format %wx%h "$icon")" = 64x64 ] || fail "the catalog's 64 pixel icon is missing"

# The manual page formats without a warning from groff and names the program.
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l --warnings "$prefix/share/man/man1/tallyframe.1.gz" 2>"$scratch/man.log") \
    || fail "man cannot format the manual page"
[ ! -s "$scratch/man.log" ] || fail "the manual page draws warnings: $(cat "$scratch/man.log")"
grep -q 'tallyframe - offset between a master and a slave SMPTE timecode' <<<"$page" \
    || fail "the manual page lacks its NAME line: $page"

# Each language's page formats without a warning too, and is in that language: its NAME
# line is its translation's, and its headings are the English page's as translated.
printf '%s\n' "$page" >"$scratch/man.en"
for language in "${man_languages[@]}"; do
    file=$prefix/share/man/$language/man1/tallyframe.1.gz
    # man takes it in that language's locale.
    found=$(MANPATH=$prefix/share/man man -L "$language.UTF-8" -w tallyframe 2>&1) || true
    [ "$found" = "$file" ] || fail "man finds $found in $language.UTF-8, not the $language manual page"
    LC_ALL=C.UTF-8 MANWIDTH=80 man -l --warnings "$file" >"$scratch/man.$language" 2>"$scratch/man.log" \
        || fail "man cannot format the $language manual page"
    [ ! -s "$scratch/man.log" ] || fail "the $language manual page draws warnings: $(cat "$scratch/man.log")"
    /usr/bin/python3 - "$(dirname "$0")/../translations" "$scratch/man.en" "$scratch/man.$language" \
        "$(dirname "$0")/../../packaging/man/$language.po" <<'PYTHON' || fail "the $language manual page is not in $language"
import re
import sys

sys.path.insert(0, sys.argv[1])
from check_man_translations import messages

english, translated = (open(path, encoding="utf-8").read() for path in sys.argv[2:4])
catalogue, _ = messages(sys.argv[4])
translation = {msgid: msgstr for msgid, (msgstr, fuzzy) in catalogue.items() if msgstr and not fuzzy}


def headings(page):
    lines = [line for line in page.splitlines() if line.strip()]
    # The first and the last line are the header and the footer.
    return [line.strip() for line in lines[1:-1] if not line[0].isspace()]


def squeezed(text):
    # Whatever groff broke or hyphenated, without the spaces it stretched.
    return re.sub(r"\s+", "", re.sub(r"\u2010\n\s*", "", text)).replace("\\-", "-")


name = "tallyframe - offset between a master and a slave SMPTE timecode address"
wanted = [translation.get(heading, f"(untranslated {heading})") for heading in headings(english)]
problems = []
if headings(translated) != wanted:
    problems.append(f"its headings are {headings(translated)}, its translation's {wanted}")
if squeezed(translation.get(name, name)) not in squeezed(translated) or squeezed(name) in squeezed(translated):
    problems.append(f"its NAME line is not {translation.get(name)!r}")
if problems:
    sys.exit("\n".join(problems) + "\n" + translated)
PYTHON
done

# A language the program speaks without a translation of the page has the English one.
for language in "${english_languages[@]}"; do
    found=$(MANPATH=$prefix/share/man man -L "$language.UTF-8" -w tallyframe 2>&1) || true
    [ "$found" = "$prefix/share/man/man1/tallyframe.1.gz" ] \
        || fail "man finds $found in $language.UTF-8, not the English manual page"
done

(cd "$build" && cpack -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/tallyframe_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins fonts-liberation2; do
    # Debian 13 renamed the Qt libraries for 64-bit time (libqt6core6t64).
    grep -qE "(^|, )$package(t64)?( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
done
recommends="qt6-wayland, qt6-translations-l10n, fonts-ipafont-gothic | fonts-japanese-gothic, fonts-noto-cjk"
[ "$(dpkg-deb -f "$deb" Recommends)" = "$recommends" ] \
    || fail "the package does not recommend $recommends: $(dpkg-deb -f "$deb" Recommends)"
[ -z "$(dpkg-deb -f "$deb" Homepage)" ] || fail "the package names a homepage"
[ "$(dpkg-deb -f "$deb" Description | wc -l)" -gt 3 ] || fail "the package has no long description"

# lintian as a Debian upload would meet it; no tag is left, of any severity.
# Where AppStream 1.0 asks for a homepage, which the program has none of, lintian
# passes that on as a failed validation; nothing else of it is let through.
report=$(lintian --pedantic --display-info --fail-on error,warning "$deb" 2>/dev/null) \
    || grep -qE '^W: .* url-homepage-missing' <<<"$validation" || fail "lintian: $report"
if grep -qE '^W: .* url-homepage-missing' <<<"$validation"; then
    report=$(grep -v '^W: tallyframe: appstream-metadata-validation-failed ' <<<"$report" || true)
fi
[ -z "$report" ] || fail "lintian tags the package: $report"

# Reproducible: a second build of the same sources, copied as a fresh checkout would
# have them (in another folder, every file of a time of its own), with the same
# options, packs into the very same bytes; every file carries the last commit's time.
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
source=$(cache tallyframe_SOURCE_DIR)
mkdir "$scratch/checkout"
tar -C "$source" --exclude=./build -cf - . | tar -C "$scratch/checkout" -xmf -
cmake -S "$scratch/checkout" -B "$scratch/second" -G Ninja -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE="$(cache CMAKE_BUILD_TYPE)" -DTALLYFRAME_HARDENING="$(cache TALLYFRAME_HARDENING)" \
    -DTALLYFRAME_MAINTAINER="$(cache TALLYFRAME_MAINTAINER)" -DCMAKE_CXX_FLAGS="$(cache CMAKE_CXX_FLAGS)" \
    >"$scratch/second.log" 2>&1 || fail "the second build does not configure: $(cat "$scratch/second.log")"
cmake --build "$scratch/second" >"$scratch/second.log" 2>&1 \
    || fail "the second build fails: $(cat "$scratch/second.log")"
(cd "$scratch/second" && cpack -B "$scratch/second/package" >/dev/null)
cmp "$deb" "$scratch"/second/package/tallyframe_*.deb \
    || fail "two builds of the same sources give different packages"
if epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then
    stamp=$(TZ=UTC date -d "@$epoch" '+%Y-%m-%d %H:%M')
    others=$(dpkg-deb --fsys-tarfile "$deb" | TZ=UTC tar -tv | grep -v " $stamp " || true)
    [ -z "$others" ] || fail "files of the package do not carry the last commit's time, $stamp: $others"
fi

rm -rf "$scratch/root"
dpkg-deb -x "$deb" "$scratch/root"
zcmp "$scratch/root/usr/share/doc/tallyframe/README.md.gz" "$source/README.md" \
    || fail "the packaged README is not the README"
for file in "${expected[@]}"; do
    [ -f "$scratch/root/usr/$file" ] || fail "the package lacks /usr/$file"
done
[ "$(pages "$scratch/root/usr")" = "$wanted_pages" ] \
    || fail "the package holds other manual pages than $wanted_pages: $(pages "$scratch/root/usr")"
listing=$(dpkg-deb -c "$deb")
grep -q '^-rwxr-xr-x.*\./usr/bin/tallyframe$' <<<"$listing" || fail "/usr/bin/tallyframe is not executable"

binary=$scratch/root/usr/bin/tallyframe
# Control-flow protection is left out: the C start files of Debian 12, 13 and testing
# carry no CET marks, so no program linked there can have them. Branch protection is
# arm64's, which newer hardening-checks ask of every architecture.
checks=(--nocfprotection)
options=$(hardening-check --help 2>&1 || true)
! grep -q -- --nobranchprotection <<<"$options" || checks+=(--nobranchprotection)
hardening-check "${checks[@]}" "$binary" || fail "the packaged binary is not hardened"
! readelf -d "$binary" | grep -qE 'RUNPATH|RPATH' || fail "the packaged binary has a search path"
! readelf -S -W "$binary" | grep -qE '\.comment' || fail "the packaged binary keeps its .comment section"

# The copyright file is machine-readable (DEP-5): every paragraph well-formed, the
# program under the GPL 3 or later, and each licence named in full somewhere.
/usr/bin/python3 - "$scratch/root/usr/share/doc/tallyframe/copyright" <<'PYTHON' || fail "the copyright file is not in Debian's format"
import sys
from debian.copyright import Copyright

with open(sys.argv[1], encoding="utf-8") as text:
    copyright = Copyright(text, strict=True)
assert copyright.find_files_paragraph("app/main.cpp").license.synopsis == "GPL-3+"
spelt_out = {p.license.synopsis for p in copyright.all_license_paragraphs()}
for files in copyright.all_files_paragraphs():
    assert files.license.text or files.license.synopsis in spelt_out, files.license.synopsis
PYTHON

# The changelog is in Debian's format, its latest entry the package's version.
zcat "$scratch/root/usr/share/doc/tallyframe/changelog.gz" >"$scratch/changelog"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$(dpkg-deb -f "$deb" Version)" ] \
    || fail "the changelog's version is not the package's"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Maintainer)" = "$(dpkg-deb -f "$deb" Maintainer)" ] \
    || fail "the changelog is not signed by the package's maintainer"

# The packaged program opens its window and keeps running until it is told to stop.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$binary" || status=$?
[ "$status" -eq 124 ] || fail "the packaged tallyframe exited with status $status"
echo "1 passed, 0 failed"
