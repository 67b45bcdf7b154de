# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: Tallyframe in each of its languages on an X desktop, at scales 1 and 2.
Every window, menu, accessible name and warning speaks its catalogue's words, and on
the screen no text runs past its control; each language runs again where only Latin fonts
are installed, speaking English where its script is missing. With
TALLYFRAME_SCREENSHOTS naming a folder, each window is saved there as it was checked."""
import os
import subprocess
import tempfile
import unicodedata
import unittest
import xml.etree.ElementTree as ElementTree

import pyatspi

from .calculator import ADDRESS, OFFSET, CalculatorTestCase, module_desktop
from .desktop import Desktop
from .pixels import contrast
from .program import drawn, trigger
from .waiting import wait_for

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                            "translations")
# English among them, whose catalogue has only the plural forms: the rest is the sources'.
LANGUAGES = sorted(name[len("tallyframe_"):-len(".ts")] for name in os.listdir(TRANSLATIONS)
                   if name.startswith("tallyframe_") and name.endswith(".ts"))
SCALES = ("1", "2")
INK = 1.6  # contrast with the ground above which a pixel is part of a text
EDGE = 2  # inked pixels on a label's edge that a letter touching it may leave

# A machine with only Latin fonts, as the widget tests have it.
LATIN_FONTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "latinfonts.conf.in")
# The languages written in a script besides Latin, by fontconfig's name of the script's
# language.
SCRIPTS = {"ja": "ja", "zh_CN": "zh-cn", "zh_TW": "zh-tw", "ko": "ko", "ru": "ru"}

# Room for the windows at scale 2.
desktop, setUpModule, tearDownModule = module_desktop(Desktop(1600, 1200))


def catalogue(language):
    """(context, English) -> the language's words, from its .ts file."""
    words = {}
    tree = ElementTree.parse(os.path.join(TRANSLATIONS, f"tallyframe_{language}.ts"))
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            forms = [form.text for form in translation.iter("numerusform")]
            words[(name, message.findtext("source"))] = forms or translation.text
    return words


def shown(text):
    """A caption as an assistive tool names it: without its access key's mark."""
    return text.replace("&&", "\0").replace("&", "").replace("\0", "&")


def one_line(text):
    """A text drawn over several lines as it reads on one: a space for each line break,
    but none after a hyphen or beside a character of a script without spaces."""
    def spaceless(character):
        return unicodedata.name(character, "").startswith(("CJK", "HIRAGANA", "KATAKANA"))
    line = ""
    for i, character in enumerate(text):
        if character != "\n":
            line += character
        elif not (line.endswith("-") or spaceless(line[-1:] or " ")
                  or spaceless(text[i + 1:i + 2] or " ")):
            line += " "
    return line


def clipped(box, within):
    x, y, w, h = box
    wx, wy, ww, wh = within
    left, top = max(x, wx), max(y, wy)
    return left, top, min(x + w, wx + ww) - left, min(y + h, wy + wh) - top


def most_common(pixels):
    counts = {}
    for pixel in pixels:
        counts[pixel] = counts.get(pixel, 0) + 1
    return max(counts, key=counts.get)


def script_installed(language, env):
    """Whether a font of the language's script is installed for a program in env."""
    if language not in SCRIPTS:
        return True
    families = subprocess.run(["fc-list", f":lang={SCRIPTS[language]}", "family"],
                              env={**os.environ, **env}, capture_output=True, text=True,
                              check=True).stdout
    return bool(families.strip())


class LanguagesTest(CalculatorTestCase):
    """A test of each language, at each scale in turn."""

    def words(self, context, source):
        found = self.catalogue.get((context, source))
        if self.language == "en" or not self.script_installed:
            return found or source
        self.assertTrue(found, f"{self.language} has no words for {context} {source!r}")
        return found

    def screenshot(self, window, name):
        """The window as the screen shows it, with its title bar."""
        folder = os.environ.get("TALLYFRAME_SCREENSHOTS")
        if not folder:
            return
        os.makedirs(folder, exist_ok=True)
        x, y, w, h = self.program.box(window)
        title = min(y, 30)
        fonts = "-latin-fonts" if "FONTCONFIG_FILE" in self.fonts else ""
        subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h + title}+{x}+{y - title}",
                        os.path.join(folder, f"{self.language}{fonts}-{self.scale}-{name}.png")],
                       env=desktop.env, check=True)

    # -- by the pixels: no text past its control -----------------------------------------

    def assert_label_whole(self, label, window):
        """A label's text, cut off at its edge, leaves the strokes it lost on the last
        column or row of what the window shows of it; a text that fits leaves the ground
        there, or the odd pixel of a letter that just reaches its edge."""
        x, y, w, h = clipped(self.program.box(label), self.program.box(window))
        pixels = desktop.pixels((x, y, w, h))
        ground = most_common([pixels[i] for i in range(w)] + pixels[-w:])
        edge = [pixels[row * w + w - 1] for row in range(h)] + pixels[-w:]
        inked = sum(contrast(pixel, ground) > INK for pixel in edge)
        self.assertLessEqual(inked, EDGE, f"{self.language} at {self.scale}: {label.name!r} runs past "
                         f"its {w}x{h} box ({inked} pixels of its edge inked)")

    def assert_caption_whole(self, button):
        """A button's caption stays clear of the frame: just inside the frame (and the
        focus frame, where there is one), found on a row above the caption, the columns
        are the face's colour in every row the caption could take."""
        x, y, w, h = self.program.box(button)
        pixels = desktop.pixels((x, y, w, h))
        band = pixels[(h // 4) * w:(h - h // 4) * w]
        above = pixels[(h // 7) * w:(h // 7 + 1) * w]
        face = above[w // 2]
        inner = [column for column in range(w) if contrast(above[column], face) <= INK]
        self.assertTrue(inner, f"{button.name!r}: no face colour {face} above its caption")
        inked = sum(contrast(band[row * w + column], face) > INK
                    for row in range(len(band) // w) for column in (inner[0], inner[-1]))
        self.assertEqual(inked, 0, f"{self.language} at {self.scale}: the caption "
                         f"{button.name!r} runs into the frame of its {w}x{h} button")

    def labels(self, window):
        """The labels drawn in window: not the colons between fields, nor a secondary
        window's texts given whole as one more text of no place of its own."""
        return pyatspi.findAllDescendants(window, lambda o: o.getRole() == pyatspi.ROLE_LABEL
                                          and o.name != ":" and drawn(o))

    # -- the windows -------------------------------------------------------------------

    def assert_apart(self, label, controls, window):
        """A label sized to its text cannot cut it off; it runs past its place when it
        leaves the window or covers another control."""
        x, y, w, h = box = self.program.box(label)
        self.assertEqual(clipped(box, self.program.box(window)), box,
                         f"{self.language} at {self.scale}: {label.name!r} leaves the window")
        for other in controls:
            ox, oy, ow, oh = self.program.box(other)
            overlap = min(x + w, ox + ow) > max(x, ox) and min(y + h, oy + oh) > max(y, oy)
            self.assertFalse(overlap, f"{self.language} at {self.scale}: {label.name!r} covers "
                             f"{other.name!r}")

    def check_calculator(self):
        tr = lambda source: self.words("Form1", source)  # noqa: E731
        captions = {tr(c) for c in ("MASTER ADDRESS", "SLAVE ADDRESS", "OFFSET")}
        units = {tr(u) for u in ("Hrs", "Mins", "Secs", "Frames")}
        self.screenshot(self.calculator, "calculator")
        labels = self.labels(self.calculator)
        self.assertEqual({label.name for label in labels}, captions | units)
        # The row captions and the master row's Frames, the topmost, are sized to their
        # texts; the other units have a width of their own.
        frames = min((label for label in labels if label.name == tr("Frames")),
                     key=lambda label: self.program.box(label)[1])
        controls = labels + pyatspi.findAllDescendants(
            self.calculator, lambda o: o.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_PUSH_BUTTON))
        for label in labels:
            if label.name in captions or label == frames:
                self.assert_apart(label, [c for c in controls if c != label], self.calculator)
            else:
                self.assert_label_whole(label, self.calculator)
        for name in ADDRESS + OFFSET:
            self.field(tr(name))
        for caption in ("Figure", "Reset", "Quit"):
            self.assert_caption_whole(self.button(tr(caption)))
        for entry in ("&Options", "&Instructions", "Default to &1 Hour", "&About"):
            self.program.find(self.program.app, "menu item", shown(tr(entry)))

    def check_warning(self):
        """From the first field, as the program starts: Tab, and a number over the limit."""
        desktop.keys("Tab", "7", "5")
        box = wait_for("the warning box", lambda: next(iter(self.warning_box()), None))
        text = self.program.find(box, pyatspi.ROLE_LABEL, self.words("Form1", "Enter a number from 0-59"))
        self.screenshot(box, "warning")
        # The box sizes its label to the text: the text fits when the label fits the box.
        self.assert_apart(text, pyatspi.findAllDescendants(
            box, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON), box)
        self.dismiss_warning()

    def check_window(self, entry, context, title, sources):
        trigger(self.program, shown(self.words("Form1", entry)))
        window = self.program.window(self.words(context, title))
        self.screenshot(window, context)
        labels = self.labels(window)
        # A label is named by its text as it reads on one line, however it is drawn.
        expected = {one_line(self.words(context, source)) for source in sources}
        self.assertEqual({label.name for label in labels}, expected)
        for label in labels:
            self.assert_label_whole(label, window)
        for button in pyatspi.findAllDescendants(window, lambda o: o.getRole() == pyatspi.ROLE_PUSH_BUTTON):
            self.assert_caption_whole(button)

    def check_language(self, language, fonts=None):
        self.language = language
        self.catalogue = catalogue(language)
        self.fonts = fonts or {}
        self.script_installed = script_installed(language, self.fonts)
        # The English catalogue's plural forms are what a language without its script
        # falls back to; its words for everything else are the sources'.
        if not self.script_installed:
            self.catalogue = catalogue("en")
        for scale in SCALES:
            self.scale = scale
            with self.subTest(scale=scale):
                self.start(desktop, env={"LANGUAGE": language, "QT_SCALE_FACTOR": scale,
                                         **self.fonts})
                try:
                    self.check_calculator()
                    self.check_warning()
                    self.check_window("&Instructions", "InstructionsWindow", "Instructions", [
                        "1. Enter Master Time Code Address.", "Tab between fields",
                        "2. Enter Slave Time Code Address.", '3. Click "Figure"',
                        'If you make a mistake, click "Reset" and start over.'])
                    self.check_window("&About", "AboutWindow", "Yeah, Yeah, Yeah...", [
                        "2026\nThe\nTallyframe\nauthors", "See the README", "Copyright"])
                finally:  # whatever it left open takes no input from the next one
                    desktop.end(self.program.process)


    def check_with_latin_fonts(self, language):
        with tempfile.TemporaryDirectory() as folder:
            config = os.path.join(folder, "fonts.conf")
            with open(LATIN_FONTS) as template, open(config, "w") as out:
                out.write(template.read().replace("@LATIN_FONTS_CACHE@",
                                                  os.path.join(folder, "cache")))
            self.check_language(language, {"FONTCONFIG_FILE": config})


for _language in LANGUAGES:
    setattr(LanguagesTest, f"test_{_language}",
            lambda self, language=_language: self.check_language(language))
    setattr(LanguagesTest, f"test_{_language}_latin_fonts",
            lambda self, language=_language: self.check_with_latin_fonts(language))


if __name__ == "__main__":
    unittest.main(verbosity=2)
