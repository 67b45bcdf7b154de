// SPDX-License-Identifier: GPL-3.0-or-later

// The fonts the windows are drawn in, and text made to fit the room it is given.
#pragma once

#include <QFont>
#include <QLocale>

#include <functional>

class QLabel;
class QPushButton;

namespace fonts {

// Families the windows are drawn in, each mapped onto installed look-alikes.
inline constexpr char TimesNewRoman[] = "Times New Roman";
inline constexpr char MsSansSerif[] = "MS Sans Serif";

// Whether the installed fonts, through Qt's fallback from the program's own, have a glyph
// for every character of text that is drawn at all. Where none has one, Qt draws the
// first font's missing-glyph sign, an empty box or, in Liberation Serif, nothing.
bool drawable(const QString &text);
// The language the windows' texts are in, told before any window is built. Chinese
// texts, in the windows and in Qt's own controls, are drawn in that language's own
// forms of the Han characters, where a font of them is installed, whatever language
// the desktop's locale names.
void setTextLanguage(const QLocale &language);

// A font sized in points as if at 96 dots per inch, so that text keeps its size
// relative to the twip layout whatever the screen's logical DPI is.
QFont font(const QString &family, double points, bool bold);

// The largest pixel size, from font's own down to the smallest still read, at which
// fits holds; the smallest where it never does.
int fittingPixelSize(const QFont &font, const std::function<bool(const QFont &)> &fits);

// Makes a word-wrapped label's font smaller, if need be, until its text fits inside
// the label: look-alike fonts are often a little wider than the ones drawn with.
void fitText(QLabel *label);

// Makes a push button's font smaller, if need be, until its caption fits on one line
// inside the button's frame, as a translated caption may not.
void fitCaption(QPushButton *button);

} // namespace fonts
