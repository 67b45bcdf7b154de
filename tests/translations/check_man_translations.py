# SPDX-License-Identifier: GPL-3.0-or-later

"""The manual page's translations (packaging/man/<code>.po) are what
update_man_translations would make of them, and whole: po4a, run with its options
over copies of them, adds no text, drops none and leaves none fuzzy, and every text
is translated (100 %, as the program's catalogues must be). Every PO file there is
checked, and each is of a language the program speaks (but English); a language the
program speaks without one has the English page, and is only named. Where the English page names a control of the program
(B<Figure>, B<Copy Offset>) or one of Qt's words beside them (B<Paste>, B<Press>), the
translation names it in bold as the program shows it in that language.

Versions of po4a and gettext wrap and head their files differently, so the messages
are compared, not the bytes.

    check_man_translations.py PO4A LCONVERT QTPATHS PO4A.cfg.in PAGE.1.in PO_DIR
        CATALOGUE_DIR LANGUAGE... -- PO4A_OPTIONS..."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SOURCE_LANGUAGE = "en"
# Qt's own words that the page names: (context, source) in qtbase_<code>.qm.
QT_WORDS = [("QLineEdit", "&Paste"), ("QAccessibleActionInterface", "Press")]


def unquote(text):
    return re.sub(r'\\(.)', lambda m: {"n": "\n", "t": "\t"}.get(m.group(1), m.group(1)), text)


def messages(path):
    """msgid -> (msgstr, fuzzy) of the file's live messages (not its header, nor those
    kept as obsolete), and the msgids of the obsolete ones."""
    live, obsolete = {}, set()
    with open(path, encoding="utf-8") as text:
        blocks = text.read().split("\n\n")
    for block in blocks:
        lines = [line for line in block.splitlines() if line.strip()]
        if not lines:
            continue
        dead = all(line.startswith("#") for line in lines) and any(
            line.startswith("#~ msgid") for line in lines)
        if dead:
            lines = [line[3:] for line in lines if line.startswith("#~ ")]
        fuzzy = any(line.startswith("#,") and "fuzzy" in line for line in lines)
        fields, current = {}, None
        for line in lines:
            if line.startswith("#"):
                continue
            match = re.match(r'(msgid|msgstr|msgctxt) "(.*)"$', line)
            if match:
                current = match.group(1)
                fields[current] = unquote(match.group(2))
            elif current and (match := re.match(r'"(.*)"$', line)):
                fields[current] += unquote(match.group(1))
        if "msgid" not in fields or fields["msgid"] == "":
            continue
        if dead:
            obsolete.add(fields["msgid"])
        else:
            live[fields["msgid"]] = (fields.get("msgstr", ""), fuzzy)
    return live, obsolete


def plain(text):
    """A control's text as it reads: no access key, "(&A)" or "&A"."""
    return re.sub(r"\(&.\)$", "", text or "").replace("&", "").strip()


def control_words(catalogue, lconvert, qt_translations, language, scratch):
    """English text -> the texts the program shows for it in the language."""
    words = {}

    def read(path, wanted):
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                if translation is None or not translation.text or not wanted(name, source):
                    continue
                words.setdefault(plain(source), set()).add(plain(translation.text))

    read(catalogue, lambda name, source: True)
    qm = os.path.join(qt_translations, f"qtbase_{language}.qm")
    if not os.path.exists(qm):
        raise SystemExit(f"no {qm}, which qt6-translations-l10n installs")
    ts = os.path.join(scratch, f"qtbase_{language}.ts")
    subprocess.run([lconvert, "-i", qm, "-o", ts], check=True)
    read(ts, lambda name, source: (name, source) in QT_WORDS)
    return words


def shown(text):
    return repr(text if len(text) <= 160 else text[:157] + "...")


def main(arguments):
    split = arguments.index("--")
    (po4a, lconvert, qtpaths, template, page, po_dir, catalogue_dir, *languages) = \
        arguments[:split]
    options = arguments[split + 1:]
    languages = [code for code in languages if code != SOURCE_LANGUAGE]
    qt_translations = subprocess.run([qtpaths, "--query", "QT_INSTALL_TRANSLATIONS"],
                                     check=True, capture_output=True, text=True).stdout.strip()
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        present = []
        for name in sorted(os.listdir(po_dir)):
            code, extension = os.path.splitext(name)
            if extension != ".po":
                continue
            if code in languages:
                present.append(code)
            else:
                failures.append(f"{po_dir}/{name}: {code} is not one of the program's languages "
                                f"but English ({', '.join(languages)}), so no page is built "
                                "from it: add the language to the program, or remove the file")
        untranslated = [code for code in languages if code not in present]
        refreshed = os.path.join(scratch, "po")
        os.mkdir(refreshed)
        for code in present:
            shutil.copy(os.path.join(po_dir, f"{code}.po"), refreshed)
        with open(template, encoding="utf-8") as text:
            config = text.read()
        for name, value in {"languages": " ".join(present),
                            "pot": os.path.join(scratch, "tallyframe.pot"),
                            "po_dir": refreshed, "master": page,
                            "out_dir": os.path.join(scratch, "out")}.items():
            config = config.replace(f"@{name}@", value)
        with open(os.path.join(scratch, "po4a.cfg"), "w", encoding="utf-8") as text:
            text.write(config)
        if present:
            run = subprocess.run([po4a, *options, "--no-translations",
                                  os.path.join(scratch, "po4a.cfg")],
                                 capture_output=True, text=True)
            if run.returncode != 0:
                raise SystemExit(f"po4a failed ({run.returncode}): {run.stdout}{run.stderr}")
        for code in present:
            kept_path = os.path.join(po_dir, f"{code}.po")
            kept, _ = messages(kept_path)
            now, _ = messages(os.path.join(refreshed, f"{code}.po"))
            found = []
            for msgid in now.keys() - kept.keys():
                if now[msgid][1]:
                    found.append(f"has the text {shown(msgid)} only as a fuzzy guess, from an "
                                 "earlier English text")
                else:
                    found.append(f"lacks the text {shown(msgid)}")
            found += [f"holds the text {shown(msgid)}, which the page no longer has"
                      for msgid in kept.keys() - now.keys()]
            for msgid, (msgstr, fuzzy) in now.items():
                if msgid not in kept:
                    continue
                if fuzzy:
                    found.append(f"marks {shown(msgid)} fuzzy: its translation needs review")
                elif not msgstr:
                    found.append(f"leaves {shown(msgid)} untranslated")
            check = subprocess.run(["msgfmt", "--check", "-o", os.devnull, kept_path],
                                   capture_output=True, text=True)
            if check.returncode != 0:
                found.append(f"does not compile: {(check.stdout + check.stderr).strip()}")
            # The share translated once refreshed, as msgfmt counts it.
            statistics = subprocess.run(
                ["msgfmt", "--statistics", "-o", os.devnull, os.path.join(refreshed, f"{code}.po")],
                capture_output=True, text=True)
            statistics = (statistics.stdout + statistics.stderr).strip().rstrip(".")
            words = control_words(os.path.join(catalogue_dir, f"tallyframe_{code}.ts"),
                                  lconvert, qt_translations, code, scratch)
            for msgid, (msgstr, fuzzy) in kept.items():
                if fuzzy or not msgstr:
                    continue
                for english in re.findall(r"B<([^<>]+)>", msgid):
                    wanted = words.get(english)
                    if not wanted:
                        continue
                    if not any(f"B<{word}>" in msgstr for word in wanted):
                        found.append(f"names {english!r} otherwise than the program, which says "
                                     f"{' or '.join(sorted(wanted))}: {shown(msgstr)}")
            if found:
                failures.append(f"{kept_path} (refreshed: {statistics}):\n    " + "\n    ".join(sorted(found)))
    if failures:
        print("The manual page's translations are not whole and up to date:\n" +
              "\n".join(failures) +
              "\nRun `cmake --build --preset release --target update_man_translations`, then "
              "translate what is untranslated or fuzzy in each file named.")
        return 1
    print(f"{len(present)} translations of the manual page whole and up to date"
          + (f"; the page is English in {', '.join(untranslated)}" if untranslated else ""))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
