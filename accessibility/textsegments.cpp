// SPDX-License-Identifier: GPL-3.0-or-later

#include "textsegments.h"

#include <QList>
#include <algorithm>

namespace textsegments {

namespace {

// A character as the text holds it: one UTF-16 unit, or a surrogate pair.
struct Character {
    // Offsets count UTF-16 units, so `start` can be compared directly with the offsets callers
    // pass in, while an index into the list counts whole code points.
    int start;
    int length;
    char32_t code;
};

// Decodes the text once so that the rules below test whole code points. An "a" followed by a
// surrogate pair gives {0, 1} and {1, 2}; a surrogate without its partner stays a character of
// length 1.
QList<Character> charactersOf(QStringView text)
{
    QList<Character> characters;
    for (int i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t code =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        characters.append({i, pair ? 2 : 1, code});
        i += pair ? 1 : 0;
    }
    return characters;
}

bool isMark(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

bool isWordCharacter(char32_t c)
{
    // Marks count so that a decomposed accent doesn't split its word, and connector punctuation so
    // that "max_value" is one word.
    return QChar::isLetterOrNumber(c) || isMark(c) ||
           QChar::category(c) == QChar::Punctuation_Connector;
}

bool isLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

bool isHyphen(char32_t c)
{
    // The soft hyphen is left out because oneLine removes it, while these stay in the text.
    return c == u'-' || c == 0x2010 || c == 0x2011;
}

// The scripts whose words stand side by side, a line breaking between any two.
bool writtenWithoutSpaces(char32_t c)
{
    // Hangul is not listed: Korean puts spaces between words, so a line break there becomes a
    // space.
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Bopomofo:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
        return true;
    default:
        // The full-width punctuation and marks of Chinese and Japanese are common to all scripts.
        return (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF00 && c <= 0xFFEF);
    }
}

bool isSentenceEnd(char32_t c)
{
    return c == u'.' || c == u'!' || c == u'?' || c == 0x2026;
}

bool isClosing(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    // The straight quotes are named because Unicode files them under other punctuation, which
    // neither category covers.
    return c == u'"' || c == u'\'' || category == QChar::Punctuation_Close ||
           category == QChar::Punctuation_FinalQuote;
}

// An apostrophe between letters ("don't") or a point or comma between digits
// ("1.5") stays inside its word.
bool joinsWord(const QList<Character> &characters, int i)
{
    if (i == 0 || i + 1 >= characters.size())
        return false;
    const char32_t c = characters[i].code;
    const char32_t previous = characters[i - 1].code;
    const char32_t next = characters[i + 1].code;
    if (c == u'\'' || c == 0x2019)
        return QChar::isLetter(previous) && QChar::isLetter(next);
    if (c == u'.' || c == u',')
        return QChar::isDigit(previous) && QChar::isDigit(next);
    return false;
}

// Where each segment starts, then the text's end; marks stay with their base.
QList<int> characterStarts(const QList<Character> &characters)
{
    QList<int> starts;
    for (int i = 0; i < characters.size(); ++i) {
        // The first character opens a segment even if it is a mark, so the list begins at 0. "e",
        // a combining acute and "x" give 0 and 2.
        if (i == 0 || !isMark(characters[i].code))
            starts.append(characters[i].start);
    }
    return starts;
}

QList<int> wordStarts(const QList<Character> &characters)
{
    QList<int> starts;
    bool previousInWord = false;
    for (int i = 0; i < characters.size(); ++i) {
        const bool inWord =
            isWordCharacter(characters[i].code) || (previousInWord && joinsWord(characters, i));
        // A segment starts wherever the text passes into or out of a word: "Hi, you" gives 0, 2
        // and 4, the middle segment being the comma and the space.
        if (i == 0 || inWord != previousInWord)
            starts.append(characters[i].start);
        previousInWord = inWord;
    }
    return starts;
}

// A sentence runs to its closing marks and the spaces after them, or to a line break.
QList<int> sentenceStarts(const QList<Character> &characters)
{
    QList<int> starts;
    if (!characters.isEmpty())
        starts.append(0);
    int i = 0;
    while (i < characters.size()) {
        const char32_t c = characters[i].code;
        // Advancing before the tests means every path makes progress, and `i` names the character
        // after `c` from here on.
        ++i;
        if (isLineBreak(c)) {
            // A break that ends the text adds no start, as it would equal the end that
            // boundaries() appends and make an empty segment.
            if (i < characters.size())
                starts.append(characters[i].start);
            continue;
        }
        if (!isSentenceEnd(c))
            continue;
        // Takes in runs such as "?!" and closing quotes: `"Go!" Ok.` gives 0 and 6, the quote and
        // space staying with the first sentence.
        while (i < characters.size() &&
               (isSentenceEnd(characters[i].code) || isClosing(characters[i].code)))
            ++i;
        if (i < characters.size() && !QChar::isSpace(characters[i].code))
            continue; // "1.5", "e.g." inside a sentence
        while (i < characters.size() && QChar::isSpace(characters[i].code) &&
               !isLineBreak(characters[i].code))
            ++i;
        // At a line break nothing is added here, since the next turn of the loop adds the start
        // after it. "A.\nB" gives 0 and 3, not a sentence holding only the break.
        if (i < characters.size() && !isLineBreak(characters[i].code))
            starts.append(characters[i].start);
    }
    return starts;
}

QList<int> lineStarts(const QList<Character> &characters)
{
    QList<int> starts;
    if (!characters.isEmpty())
        starts.append(0);
    // Stopping one short of the last character keeps a final break inside its line, with no start
    // at the text's end.
    for (int i = 0; i + 1 < characters.size(); ++i) {
        // In "a\r\nb" only the \n ends the line, so the starts are 0 and 3 and the pair is never
        // split.
        const bool crlf = characters[i].code == u'\r' && characters[i + 1].code == u'\n';
        if (isLineBreak(characters[i].code) && !crlf)
            starts.append(characters[i + 1].start);
    }
    return starts;
}

// The result is never empty and strictly increasing, from 0 to the text's length; indexAt and
// segment rely on this. Empty text gives the single bound 0.
QList<int> boundaries(QStringView text, QAccessible::TextBoundaryType kind)
{
    const QList<Character> characters = charactersOf(text);
    QList<int> result;
    switch (kind) {
    case QAccessible::CharBoundary:
        result = characterStarts(characters);
        break;
    case QAccessible::WordBoundary:
        result = wordStarts(characters);
        break;
    case QAccessible::SentenceBoundary:
        result = sentenceStarts(characters);
        break;
    case QAccessible::ParagraphBoundary:
    // Only break characters in the text end a line here; where a widget wraps it plays no part.
    case QAccessible::LineBoundary:
        result = lineStarts(characters);
        break;
    case QAccessible::NoBoundary:
        if (!text.isEmpty())
            result.append(0);
        break;
    }
    result.append(int(text.size()));
    return result;
}

// Segment i runs from bounds[i] to bounds[i + 1]; index bounds.size() - 1 stands for
// the empty segment at the end.
Segment segment(const QList<int> &bounds, qsizetype index)
{
    // Reached when stepping back from the first segment, whose index 0 becomes -1.
    if (index < 0)
        return {0, 0};
    if (index + 1 >= bounds.size())
        return {bounds.back(), bounds.back()};
    return {bounds[index], bounds[index + 1]};
}

// The index of the segment at offset, or -2 for an offset outside the text.
qsizetype indexAt(const QList<int> &bounds, QAccessible::TextBoundaryType kind, int offset)
{
    const int length = bounds.back();
    if (offset < 0 || offset > length)
        return -2;
    if (offset == length) {
        const qsizetype last = bounds.size() - 1;
        // At the end, a character query gets the empty segment there, other kinds the last real
        // one. With a single bound the text is empty and index 0 is all there is.
        return kind == QAccessible::CharBoundary || last == 0 ? last : last - 1;
    }
    // The last bound not beyond the offset opens its segment: with bounds 0, 2, 4, 7, offset 3
    // finds 4 at index 2, hence segment 1, from 2 to 4. An offset inside a surrogate pair finds
    // the segment holding the pair.
    return std::upper_bound(bounds.begin(), bounds.end(), offset) - bounds.begin() - 1;
}

Segment relative(QStringView text, QAccessible::TextBoundaryType kind, int offset, int step)
{
    const QList<int> bounds = boundaries(text, kind);
    const qsizetype index = indexAt(bounds, kind, offset);
    // Tested before the step is added, as -2 + 1 would otherwise pass for the place before the
    // first segment.
    if (index == -2)
        return {};
    return segment(bounds, std::min(index + step, bounds.size() - 1));
}

} // namespace

Segment at(QStringView text, QAccessible::TextBoundaryType kind, int offset)
{
    return relative(text, kind, offset, 0);
}

Segment before(QStringView text, QAccessible::TextBoundaryType kind, int offset)
{
    return relative(text, kind, offset, -1);
}

Segment after(QStringView text, QAccessible::TextBoundaryType kind, int offset)
{
    return relative(text, kind, offset, 1);
}

QString oneLine(QStringView text)
{
    const QList<Character> characters = charactersOf(text);
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const Character &c = characters[i];
        if (!isLineBreak(c.code)) {
            line.append(text.mid(c.start, c.length));
            continue;
        }
        if (c.code == u'\r' && i + 1 < characters.size() && characters[i + 1].code == u'\n')
            continue; // one break of two characters
        // Looks at the output, not the source, so the hyphen is still found when a \r was skipped
        // in between.
        if (line.endsWith(QChar::SoftHyphen)) {
            line.chop(1);
            continue;
        }
        // A missing neighbour counts as a space, so a break at either edge of the text is judged
        // by its other side alone.
        const char32_t before = i > 0 ? characters[i - 1].code : U' ';
        const char32_t after = i + 1 < characters.size() ? characters[i + 1].code : U' ';
        if (!isHyphen(before) && !writtenWithoutSpaces(before) && !writtenWithoutSpaces(after))
            line.append(u' ');
    }
    return line;
}

} // namespace textsegments
