// SPDX-License-Identifier: GPL-3.0-or-later

// The faults of Qt's own accessibility that this library answers, the Qt versions
// that have them, and the test of Qt's own behaviour (tests/tst_qtfaults.cpp, on a
// plain QLineEdit, QLabel, QMenu or QWidget) that fails once Qt no longer has one,
// which is when its answer here can go. Nothing here needs including: it is the list.
//
// 1. The word at the end of a line edit's text. Asked for the word at an offset
//    equal to the text's length, Qt's line edit loops for ever on 6.4 and 6.8, so a
//    screen reader asking for the word at a caret at the end froze the program; 6.11
//    answers no word at all (-1, -1), where the word before the caret is meant.
//    Answered by the text interfaces of accessibility.cpp (TextAnswers) with the
//    boundaries of textsegments.h, for every kind of boundary, on every version: a
//    line edit's text interface comes whole or not at all, so its character places
//    come with it (textgeometry.h, beside the caret as the line edit draws it).
//    Test: wordAtEndOfLineEdit asks in a process of its own that it ends after five
//    seconds, since the loop never returns; over AT-SPI the desktop test
//    e2e_accessibility asks every field every boundary question.
//
// 2. A label has no text interface (6.4, 6.8, 6.11): a screen reader can read it
//    whole but not by character, word or line, and flat review and a magnifier do
//    not know where its characters stand. Answered by AccessibleLabel, with
//    textsegments.h and textgeometry.h's label places, which follow QLabel's drawing
//    of plain text. Test: labelHasNoTextInterface.
//
// 3. A line edit's editable text interface sets the text whole, past what the line
//    edit lets a user do (6.4, 6.8, 6.11): it inserts into a read-only field and
//    writes what the validator refuses. Answered by AccessibleLineEdit, which offers
//    no editing of a read-only field and takes an edit as a paste (PasteTaker, or the
//    validator and the length limit). Test: editingPastTheLineEdit.
//
// 4. A top-level widget that is no QMainWindow or QDialog is a mere client area to
//    assistive tools (6.4, 6.8, 6.11), so a screen reader reads none of its texts as
//    it opens. Answered by presentAsDialog. Test: topLevelWidgetIsClient.
//
// 5. No announcement event before Qt 6.8 (6.4): announce() shows a notification of
//    no size for an instant instead, which Orca speaks. Behind QT_VERSION_CHECK; no
//    test at run time tells more than the version does, and the branch goes with the
//    last Qt before 6.8. The desktop tests e2e_accessibility and e2e_reading hear the
//    announcements on each Qt.
//
// 6. No description relation before Qt 6.8 (6.4): each of a secondary window's texts,
//    which say they describe it so that a screen reader does not read them apart,
//    says instead that it labels the window, the window naming no label of its own so
//    that its caption stays its name (DescriptionOf in accessibility.cpp). Behind
//    QT_VERSION_CHECK, as 5 is.
//
// Here for the program's own sake, not Qt's: the push button's Press action as a
// mouse press and release (Figure works on the mouse buttons themselves), the quiet
// of QuietFields (Orca skips announcements behind a flood of events),
// answeringRequest (a modal box would hold up the tool's request), and for Orca's: a
// secondary window's texts as one text of its own (Orca reads no label of fewer than
// three words, and Orca 48 and 51 a dialog's description twice) and the unannounced
// entries of chooseEntriesQuietly (Orca 48 and 51 handle a window's events before
// the focus events that came first).
#pragma once
