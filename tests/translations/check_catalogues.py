# SPDX-License-Identifier: GPL-3.0-or-later

"""The catalogues are what update_translations would make of them: lupdate, run with
its options over copies of them, adds no text, drops none and changes no comment or
plural form, and every text of every language but English is translated (English's
catalogue translates its plural forms only; its other words are the sources').

Versions of lupdate write their headers and order their messages differently, so the
messages are compared, not the bytes.

    check_catalogues.py LUPDATE SOURCES.lst OPTIONS... -- CATALOGUE.ts..."""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SOURCE_LANGUAGE = "en"


def messages(path):
    """(context, source, disambiguation) -> (translator's comment, plural or not, the
    translation's type, its forms), and whether the file names source locations."""
    found = {}
    located = False
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            located = located or message.find("location") is not None
            translation = message.find("translation")
            forms = tuple(form.text or "" for form in translation.iter("numerusform"))
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = (message.findtext("extracomment") or "", message.get("numerus") == "yes",
                          translation.get("type") or "", forms or (translation.text or "",))
    return found, located


def language(path):
    return ElementTree.parse(path).getroot().get("language") or ""


def text(key):
    context, source, disambiguation = key
    return f"{context} {source!r}" + (f" ({disambiguation})" if disambiguation else "")


def problems(kept, refreshed):
    """What refreshing would change in one catalogue, and what it leaves untranslated."""
    was, located = messages(kept)
    now, _ = messages(refreshed)
    english = language(kept).split("_")[0] == SOURCE_LANGUAGE
    found = []
    if located:
        found.append("names source locations, which update_translations drops")
    found += [f"lacks {text(key)}" for key in sorted(now.keys() - was.keys())]
    for key in sorted(was.keys() & now.keys()):
        (comment, numerus, kind, forms), (new_comment, new_numerus, new_kind, new_forms) = \
            was[key], now[key]
        if comment != new_comment:
            found.append(f"has the comment {comment!r} of {text(key)}, the sources "
                         f"{new_comment!r}")
        if numerus != new_numerus:
            found.append(f"has {text(key)} {'with' if numerus else 'without'} plural forms")
        if (kind, forms) != (new_kind, new_forms):
            found.append(f"would have {text(key)} changed from {kind or 'finished'} {forms} "
                         f"to {new_kind or 'finished'} {new_forms}")
    for key in sorted(was.keys() - now.keys()):
        found.append(f"holds {text(key)}, which the sources no longer have")
    for key, (_, numerus, kind, forms) in sorted(now.items()):
        if english and not numerus:
            continue
        if kind in ("vanished", "obsolete"):
            continue  # reported above
        if kind == "unfinished" or not all(forms):
            found.append(f"leaves {text(key)} untranslated")
    return found


def main(arguments):
    lupdate, sources, *rest = arguments
    split = rest.index("--")
    options, catalogues = rest[:split], rest[split + 1:]
    report = []
    with tempfile.TemporaryDirectory(prefix="catalogues.") as folder:
        copies = [os.path.join(folder, os.path.basename(path)) for path in catalogues]
        for path, copy in zip(catalogues, copies):
            shutil.copyfile(path, copy)
        run = subprocess.run([lupdate, *options, f"@{sources}", "-ts", *copies],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout, run.stderr, sep="\n")
            print(f"lupdate failed with status {run.returncode}")
            return 1
        for path, copy in zip(catalogues, copies):
            found = problems(path, copy)
            if found:
                report.append(f"{path}:\n" + "\n".join(f"    {problem}" for problem in found))
    if report:
        print("\n".join(report))
        print("\nThe catalogues are not what the sources make of them: bring them up to date "
              "with `cmake --build --preset release --target update_translations` and "
              "translate what that leaves unfinished.")
        return 1
    print(f"{len(catalogues)} catalogues up to date with the sources, every text translated")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
