// The program's own colours: one palette for every window, menu, tool tip and
// message box, so that it looks the same and stays readable on every desktop.
#pragma once

#include <QColor>
#include <QPalette>

namespace look {

// The background the windows leave at its default. Dark enough that the yellow and
// white texts drawn on it stay readable.
inline constexpr QColor DefaultBackground{0x26, 0x26, 0x26};
inline constexpr QColor DefaultText{0xFF, 0xFF, 0xFF};

// Every role of every colour group, so that nothing is left for a desktop to fill in.
QPalette palette();

// Makes Fusion and the palette the look of everything the application opens, now
// and after the desktop's theme changes. Call before any window is created.
void apply();

} // namespace look
