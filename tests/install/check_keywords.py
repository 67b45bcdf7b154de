# SPDX-License-Identifier: GPL-3.0-or-later

"""A launcher and a software centre find the program by the same words: in each
language, the desktop entry's Keywords are the AppStream data's keywords.

    check_keywords.py ENTRY.desktop METAINFO.xml"""
import sys
import xml.etree.ElementTree as ElementTree

LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def entry_keywords(path):
    found = {}
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            key, _, value = line.rstrip("\n").partition("=")
            if key == "Keywords" or key.startswith("Keywords["):
                language = key[len("Keywords["):-1] if "[" in key else ""
                found[language] = {word for word in value.split(";") if word}
    return found


def appstream_keywords(path):
    found = {}
    for keyword in ElementTree.parse(path).getroot().iter("keyword"):
        found.setdefault(keyword.get(LANG, ""), set()).add(keyword.text)
    return found


def main(entry, metainfo):
    desktop, appstream = entry_keywords(entry), appstream_keywords(metainfo)
    problems = []
    for language in sorted(desktop.keys() | appstream.keys()):
        name = language or "English"
        only_entry = sorted(desktop.get(language, set()) - appstream.get(language, set()))
        only_appstream = sorted(appstream.get(language, set()) - desktop.get(language, set()))
        if only_entry:
            problems.append(f"{name}: the desktop entry's {only_entry} are no AppStream keywords")
        if only_appstream:
            problems.append(f"{name}: the AppStream keywords {only_appstream} are not in the "
                            "desktop entry")
    print("\n".join(problems) or f"the same keywords in {len(desktop)} languages")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
