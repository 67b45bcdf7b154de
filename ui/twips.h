// SPDX-License-Identifier: GPL-3.0-or-later

// Window layouts are kept in twips, as they were drawn; this is the one place that
// turns them into Qt's logical pixels, which Qt then scales by the device pixel ratio.
#pragma once

#include <QRect>

class QWidget;

namespace layout {

inline constexpr int TwipsPerPixel = 15;
inline constexpr int TwipsPerPoint = 20;

struct TwipRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

constexpr int pixels(int twips)
{
    return twips / TwipsPerPixel;
}
QRect pixels(const TwipRect &rect);

// Places a child at its rectangle, or a window's client area on the screen.
void place(QWidget *widget, const TwipRect &rect);

} // namespace layout
