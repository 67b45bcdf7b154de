// SPDX-License-Identifier: GPL-3.0-or-later

// Window layouts are kept in twips, as they were drawn; this is the one place that
// turns them into Qt's logical pixels, which Qt then scales by the device pixel ratio.
#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QRect>

class QLabel;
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
void placeWindow(QWidget *window, const TwipRect &clientArea);

// A font sized in points as if at 96 dots per inch, so that text keeps its size
// relative to the twip layout whatever the screen's logical DPI is.
QFont font(const QString &family, double points, bool bold);

void setTextColor(QWidget *widget, const QColor &color);

// Makes a word-wrapped label's font smaller, if need be, until its text fits inside
// the label: look-alike fonts are often a little wider than the ones drawn with.
void fitText(QLabel *label);

// Families the windows are drawn in, each mapped onto installed look-alikes.
inline constexpr char TimesNewRoman[] = "Times New Roman";
inline constexpr char MsSansSerif[] = "MS Sans Serif";

// An icon from the resources in every size drawn for it, ":/icons/<name>-<size>.png":
// 16 and 32 pixels always, 24, 48 and 64 where they exist, for title bars, task
// switchers and 2x screens. Launchers take the installed theme icons instead, so the
// larger sizes would only weigh down the window's icon property. Each size is decoded
// when asked for and not kept.
QIcon icon(const QString &name);

} // namespace layout
