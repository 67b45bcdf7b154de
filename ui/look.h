// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own colours: one palette for every window, menu and message
// box, so that it looks the same and stays readable on every desktop.
#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace look {

// The background the windows leave at its default. Dark enough that every text drawn
// on it, the red caption and credit included, reads at 4.5 : 1 or more.
inline constexpr QColor DefaultBackground{0x14, 0x14, 0x14};
inline constexpr QColor DefaultText{0xFF, 0xFF, 0xFF};

// The frame of whatever has the focus: 3 : 1 or more against every ground beside it,
// the window, the black fields, the grey buttons and Figure's blue.
inline constexpr QColor FocusIndicator{0x5F, 0xD7, 0xFF};
inline constexpr int FocusFrameWidth = 2;

// Every role of every colour group, so that nothing is left for a desktop to fill in.
QPalette palette();

// Makes Fusion and the palette the look of everything the application opens, now
// and after the desktop's theme changes. Call before any window is created.
void apply();

// Gives a widget's texts, plain and editable, a colour of their own.
void setTextColor(QWidget *widget, const QColor &color);

} // namespace look
