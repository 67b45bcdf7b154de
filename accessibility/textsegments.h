// SPDX-License-Identifier: GPL-3.0-or-later

// The characters, words, sentences and lines of a text, as a screen reader reads
// them. Every kind cuts the text into segments that cover it without gaps; a word
// segment is a run of word characters or a run of what lies between words.
#pragma once

#include <QAccessible>
#include <QStringView>

namespace textsegments {

struct Segment {
    int start = -1;
    int end = -1;
};

// The segment holding offset; at the end of the text the last one, except for a
// character, which is then the empty one after the text. Offsets outside the text
// give an empty segment at -1.
Segment at(QStringView text, QAccessible::TextBoundaryType kind, int offset);
// The segment before or after that one, empty at the text's start or end where
// there is none.
Segment before(QStringView text, QAccessible::TextBoundaryType kind, int offset);
Segment after(QStringView text, QAccessible::TextBoundaryType kind, int offset);

// The text as it reads on one line: each line break where a space would stand, or
// nothing after a hyphen (a soft hyphen goes with it) and beside a character of a
// script written without spaces, such as Japanese.
QString oneLine(QStringView text);

} // namespace textsegments
