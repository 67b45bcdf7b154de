// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools see of the program's widgets, beyond what Qt gives them.
// qtfaults.h lists the faults of Qt's that this answers.
#pragma once

class QMenu;
class QString;
class QWidget;

namespace accessibility {

// The program's own accessible line edits, labels, push buttons and secondary
// windows, in place of Qt's. Call once, before any window is created.
void install();

// Has assistive tools take window, a top-level widget that is no QDialog, for a dialog
// announced by its caption and described by its labels, whatever its class. Call before
// it is first shown: Qt keeps the interface it made first.
void presentAsDialog(QWidget *window);

// Has an entry of menu chosen by its access key carried out with no word of the
// menus' focus. Qt makes the entry current, and says so, just before it closes the menu
// and carries the entry out; Orca 48 and 51 take the window that the entry opens
// before that word, drop the word that the entry is left as too soon after it, and
// so name the entry after the window and read the window a second time.
void chooseEntriesQuietly(QMenu *menu);

// A line edit that takes what an assistive tool writes into it as it takes a paste:
// the text written over the characters from start to end, as the tool gave it.
class PasteTaker {
public:
    virtual ~PasteTaker() = default;
    virtual void takePaste(int start, int end, const QString &text) = 0;
};

// Whether an assistive tool's request is being carried out: what would keep it from
// its answer (a modal box) is to wait until the request is done.
bool answeringRequest();

// Has a screen reader say message now, wherever the focus is: a notification of
// within's window shows with it for an instant, drawing nothing.
void announce(QWidget *within, const QString &message);

// While one lives, assistive tools hear nothing of the text, caret and selection of
// widgets without the focus: a command that rewrites many fields at once says what
// it did in one announcement instead. Screen readers skip the announcements that
// come behind a flood of such events (Orca 43, behind fifty).
class QuietFields {
public:
    QuietFields();
    ~QuietFields();
    QuietFields(const QuietFields &) = delete;
    QuietFields &operator=(const QuietFields &) = delete;
};

} // namespace accessibility
