# SPDX-License-Identifier: GPL-3.0-or-later

"""End-to-end: Tallyframe as a screen reader and other assistive tools use it on an
X desktop. Every text answers every boundary question, Figure's Press action
figures, the offset is spoken, and the read-only offset fields cannot be edited."""
import unittest

import pyatspi

from .calculator import ADDRESS, OFFSET, CalculatorTestCase, ProgramTestCase, module_desktop
from .desktop import Desktop
from .screenreader import ScreenReader
from .waiting import wait_for

BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}
desktop, setUpModule, tearDownModule = module_desktop(Desktop())


class AccessibilityTest(ProgramTestCase):
    def press_action(self, accessible):
        action = accessible.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        self.assertIn("Press", names)
        return action.doAction(names.index("Press"))

    def check_answers(self, accessible, where):
        """Every boundary at every offset, and before and after it: each answer the
        text between its offsets, holding the offset, its neighbours beside it."""
        text = accessible.queryText()
        whole = text.getText(0, -1)
        length = len(whole)
        for name, boundary in BOUNDARIES.items():
            for offset in range(length + 2):
                at = text.getTextAtOffset(offset, boundary)
                before = text.getTextBeforeOffset(offset, boundary)
                after = text.getTextAfterOffset(offset, boundary)
                context = f"{where} {whole!r} {name} at {offset}"
                if offset > length:
                    self.assertEqual((at[0], before[0], after[0]), ("", "", ""), context)
                    continue
                for answer in (at, before, after):
                    self.assertEqual(answer[0], whole[answer[1]:answer[2]], context)
                if name != "char" or offset < length:
                    self.assertTrue(at[1] <= offset <= at[2] and at[0], context)
                if before[0]:
                    self.assertEqual(before[2], at[1], context)
                if after[0]:
                    self.assertEqual(after[1], at[2], context)

    def test_every_text_answers_every_boundary_then_figure_works(self):
        program = self.program
        desktop.keys("Tab", "shift+Tab")  # the caret at the end of Master hours
        hours = self.field("Master hours")
        wait_for("the caret at the end", lambda: hours.queryText().caretOffset == 2)
        self.assertEqual(hours.queryText().getTextAtOffset(2, pyatspi.TEXT_BOUNDARY_WORD_START),
                         ("00", 0, 2))
        texts = [self.field(name) for name in ADDRESS + OFFSET]
        texts += pyatspi.findAllDescendants(self.calculator, lambda o: o.getRole() == pyatspi.ROLE_LABEL)
        self.assertEqual(len(texts), 12 + 24)
        for accessible in texts:
            self.check_answers(accessible, accessible.name)
        for entry, title in (("Instructions", "Instructions"), ("About", "Yeah, Yeah, Yeah...")):
            program.choose(entry)
            window = program.window(title)
            labels = pyatspi.findAllDescendants(window, lambda o: o.getRole() == pyatspi.ROLE_LABEL)
            self.assertTrue(labels, title)
            for label in labels:
                self.check_answers(label, f"{title}: {label.name[:20]}")
        program.activate("Tallyframe")
        self.figure()
        wait_for("the caption to turn red", self.caption_is_red)
        program.wait_for_text(self.field("Offset frames"), "0")

    def test_figure_press_action_figures(self):
        program = self.program
        desktop.keys("Tab", "3", "1", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "2", "2")
        self.press_action(self.button("Figure"))
        wait_for("the caption to turn red", self.caption_is_red)
        wait_for("the offset", lambda: self.texts(OFFSET) == ["0", "30", "59", "8"])
        self.assertTrue(program.running())

    def test_offset_fields_refuse_accessible_edits(self):
        for name in OFFSET:
            field = self.field(name)
            states = field.getState()
            self.assertTrue(states.contains(pyatspi.STATE_READ_ONLY), name)
            self.assertFalse(states.contains(pyatspi.STATE_EDITABLE), name)
            with self.assertRaises(NotImplementedError, msg=name):
                field.queryEditableText().setTextContents("23")
            self.assertEqual(self.program.text(field), "00")

    def test_over_limit_accessible_edit_answers_then_warns(self):
        minutes = self.field("Master minutes")
        self.assertTrue(minutes.queryEditableText().setTextContents("75"))
        self.assertEqual(self.program.text(minutes), "75")
        box = wait_for("the warning box", lambda: next(
            (w for w in self.program.windows("Tallyframe") if w.getRole() == pyatspi.ROLE_ALERT), None))
        self.assertTrue(pyatspi.findDescendant(
            box, lambda o: o.getRole() == pyatspi.ROLE_LABEL and o.name == "Enter a number from 0-59"))
        self.wait_for_keyboard(box)
        desktop.keys("Return")
        self.assertTrue(self.field("Slave seconds").queryEditableText().setTextContents("7\t"))
        self.program.wait_for_text(self.field("Slave seconds"), "7")


class SpokenOffsetTest(CalculatorTestCase):
    """Orca says the offset after each Figure, by the mouse or by the Press action,
    and that it has been cleared after Reset. The typing waits until Orca has echoed
    it, as a listening user does: Orca 43 drops what a widget without the focus says
    while more than fifty events wait for it."""

    env = {}  # what the program is started with besides the desktop's environment
    words = {}  # the program's English words as it says them here

    def word(self, english):
        return self.words.get(english, english)

    def setUp(self):
        self.reader = ScreenReader(desktop)
        self.addCleanup(self.reader.stop)
        self.start(desktop, env=self.env)
        self.reader.wait_to_say(self.word("Master hours"))

    def click(self, name):
        """Clicks a button; gives how much had been said before."""
        heard = len(self.reader.said())
        self.program.click(self.program.find(self.calculator, pyatspi.ROLE_PUSH_BUTTON,
                                             self.word(name)))
        return heard

    def test_offset_spoken_after_figure_and_reset(self):
        program = self.program
        for keys, spoken in ((["0", "1"], "1"), (["Tab"] * 5 + ["2", "8"], "8"),
                             (["Tab", "2", "5"], "5"), (["Tab", "8"], "8")):
            heard = len(self.reader.said())
            desktop.keys(*keys)
            self.reader.wait_to_say(spoken, after=heard)
        program.wait_for_text(self.field(self.word("Slave frames")), "8")
        heard = self.click("Figure")
        self.reader.wait_to_say(self.word("0 hours 31 minutes 34 seconds 22 frames"), after=heard)

        heard = self.click("Reset")
        self.reader.wait_to_say(self.word("offset cleared"), after=heard)
        self.assertEqual([program.text(self.field(self.word(name))) for name in OFFSET],
                         ["00"] * 4)

        program.find(self.calculator, pyatspi.ROLE_PUSH_BUTTON,
                     self.word("Figure")).queryAction().doAction(0)
        self.reader.wait_to_say(self.word("0 hours 0 minutes 0 seconds 0 frames"), after=heard)
        heard = len(self.reader.said())
        desktop.keys("space")  # on Reset, which has the focus
        self.reader.wait_to_say(self.word("offset cleared"), after=heard)


class GermanSpokenOffsetTest(SpokenOffsetTest):
    """The same on a German desktop: the fields, the buttons and the offset as a German
    machine room says them."""

    env = {"LANGUAGE": "de"}
    words = {
        "Master hours": "Master-Stunden",
        "Slave frames": "Slave-Frames",
        "Offset hours": "Offset-Stunden",
        "Offset minutes": "Offset-Minuten",
        "Offset seconds": "Offset-Sekunden",
        "Offset frames": "Offset-Frames",
        "Figure": "Los",
        "Reset": "Reset",
        "0 hours 31 minutes 34 seconds 22 frames": "0 Stunden 31 Minuten 34 Sekunden 22 Frames",
        "0 hours 0 minutes 0 seconds 0 frames": "0 Stunden 0 Minuten 0 Sekunden 0 Frames",
        "offset cleared": "Offset zurückgesetzt",
    }


class JapaneseSpokenOffsetTest(SpokenOffsetTest):
    """The same on a Japanese desktop, where the offset is one word of digits and units
    with no spaces between its parts."""

    env = {"LANGUAGE": "ja"}
    words = {
        "Master hours": "マスターの時",
        "Slave frames": "スレーブのフレーム",
        "Offset hours": "オフセットの時",
        "Offset minutes": "オフセットの分",
        "Offset seconds": "オフセットの秒",
        "Offset frames": "オフセットのフレーム",
        "Figure": "計算",
        "Reset": "クリア",
        "0 hours 31 minutes 34 seconds 22 frames": "0時間31分34秒22フレーム",
        "0 hours 0 minutes 0 seconds 0 frames": "0時間0分0秒0フレーム",
        "offset cleared": "オフセットをクリアしました",
    }


# The same on the desktops of the other languages, each unit in the form its number asks
# for: Russian takes one form for 31 (минута), another for 34 and 22 (секунды, кадра) and
# a third for 0 (часов); Polish the form of 0 for 31 too (minut), that of 34 and 22 for
# them (sekundy, klatki); Chinese and Korean have one form.
SPOKEN = {
    "ko": ("마스터 시", "슬레이브 프레임", "오프셋 시", "오프셋 분", "오프셋 초", "오프셋 프레임", "계산",
           "초기화", "0시간 31분 34초 22프레임", "0시간 0분 0초 0프레임", "오프셋 초기화됨"),
    "nl": ("Masteruren", "Slaveframes", "Offseturen", "Offsetminuten", "Offsetseconden",
           "Offsetframes", "Start", "Reset", "0 uur 31 minuten 34 seconden 22 frames",
           "0 uur 0 minuten 0 seconden 0 frames", "offset op nul gezet"),
    "pl": ("Godziny master", "Klatki slave", "Godziny przesunięcia", "Minuty przesunięcia",
           "Sekundy przesunięcia", "Klatki przesunięcia", "Oblicz", "Zeruj",
           "0 godzin 31 minut 34 sekundy 22 klatki", "0 godzin 0 minut 0 sekund 0 klatek",
           "przesunięcie wyzerowane"),
    "ru": ("Часы ведущего", "Кадры ведомого", "Часы смещения", "Минуты смещения",
           "Секунды смещения", "Кадры смещения", "Расчёт", "Сброс",
           "0 часов 31 минута 34 секунды 22 кадра", "0 часов 0 минут 0 секунд 0 кадров",
           "смещение сброшено"),
    "zh_CN": ("主机小时", "从机帧", "偏移量小时", "偏移量分钟", "偏移量秒", "偏移量帧", "计算", "清零",
              "0 小时 31 分钟 34 秒 22 帧", "0 小时 0 分钟 0 秒 0 帧", "偏移量已清零"),
    "zh_TW": ("主機小時", "從機影格", "偏移量小時", "偏移量分鐘", "偏移量秒", "偏移量影格", "計算",
              "歸零", "0 小時 31 分鐘 34 秒 22 影格", "0 小時 0 分鐘 0 秒 0 影格", "偏移量已歸零"),
}
for _language, _words in SPOKEN.items():
    _name = f"SpokenOffsetTest_{_language}"
    globals()[_name] = type(_name, (SpokenOffsetTest,), {
        "__doc__": f"The spoken offset on a desktop in {_language}.",
        "env": {"LANGUAGE": _language},
        "words": dict(zip(("Master hours", "Slave frames", "Offset hours", "Offset minutes",
                           "Offset seconds", "Offset frames", "Figure", "Reset",
                           "0 hours 31 minutes 34 seconds 22 frames",
                           "0 hours 0 minutes 0 seconds 0 frames", "offset cleared"),
                          _words, strict=True))})

if __name__ == "__main__":
    unittest.main(verbosity=2)
