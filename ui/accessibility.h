// SPDX-License-Identifier: GPL-3.0-or-later

// What assistive tools see of the program's widgets, beyond what Qt gives them.
#pragma once

class QString;
class QWidget;

namespace accessibility {

// The program's own accessible line edits, labels, push buttons and secondary
// windows, in place of Qt's. Call once, before any window is created.
void install();

// Whether an assistive tool's request is being carried out: what would keep it from
// its answer (a modal box) is to wait until the request is done.
bool answeringRequest();

// Has a screen reader say message now, as a change of the description of the widget
// with the focus in within's window (or of within itself when that has none). The
// description goes again once that widget loses the focus.
void announce(QWidget *within, const QString &message);

} // namespace accessibility
