// SPDX-License-Identifier: GPL-3.0-or-later

// What the whole-timecode reader, the paste filter and the text-boundary answers
// promise in their headers, written again from those promises and sharing no code
// with the program. Each rule stands once, at the top of its part; the arithmetic's
// model is ../exactoffset.h.
#pragma once

#include <QAccessible>
#include <QChar>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace model {

// A character of a UTF-16 text: a surrogate pair, or one unit (a lone half included).
struct Character {
    int start;
    int length;
    char32_t code;
};

// Calls take(character) for each character of text, in order, until it gives false.
template <typename Take> void eachCharacter(QStringView text, Take take)
{
    int i = 0;
    while (i < text.size()) {
        const char16_t unit = text[i].unicode();
        Character c{i, 1, unit};
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
            QChar::isLowSurrogate(text[i + 1].unicode()))
            c = {i, 2, QChar::surrogateToUcs4(unit, text[i + 1].unicode())};
        if (!take(c))
            return;
        i += c.length;
    }
}

inline QList<Character> charactersOf(QStringView text)
{
    QList<Character> characters;
    eachCharacter(text, [&](const Character &c) {
        characters.append(c);
        return true;
    });
    return characters;
}

// ---- The whole-timecode reader (timecode/wholetimecode.h) ----

namespace whole {

// The whitespace that may stand around a timecode.
inline constexpr std::string_view Spaces = " \t\n\r\v\f";
// What parts its groups.
inline constexpr std::string_view Separators = ":;";
// The most digits each group may have: hours, minutes, seconds, frames.
inline constexpr std::array<std::size_t, 4> LongestGroup = {2, 2, 2, 2};
// The digits of the one group of eight.
inline constexpr std::size_t Run = 8;

inline bool allDigits(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

using Fields = std::array<std::string, 4>;

inline std::optional<Fields> parse(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Spaces);
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(Spaces) - first + 1);
    Fields fields;
    if (text.size() == Run && allDigits(text)) {
        for (std::size_t i = 0; i < 4; ++i)
            fields[i] = std::string(text.substr(2 * i, 2));
        return fields;
    }
    std::size_t count = 0;
    while (true) {
        const std::size_t end = std::min(text.find_first_of(Separators), text.size());
        const std::string_view group = text.substr(0, end);
        if (count == 4 || group.empty() || group.size() > LongestGroup[count] || !allDigits(group))
            return std::nullopt;
        fields[count++] = std::string(group.size() == 1 ? 1 : 0, '0') + std::string(group);
        if (end == text.size())
            break;
        text.remove_prefix(end + 1);
    }
    if (count != 4)
        return std::nullopt;
    return fields;
}

// An empty component reads "00", one digit gains a leading zero, anything else stands.
inline std::string text(const Fields &components)
{
    std::string joined;
    for (std::size_t i = 0; i < 4; ++i) {
        const std::string &c = components[i];
        joined += i ? ":" : "";
        joined += c.empty() ? "00" : c.size() == 1 && allDigits(c) ? "0" + c : c;
    }
    return joined;
}

} // namespace whole

// ---- The paste filter (calculator/pastedtext.h) ----

namespace paste {

// What a field drops: characters that draw nothing.
inline bool dropped(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate: // a half standing alone
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    // Unicode's other default-ignorable code points (Hangul fillers, variation
    // selectors, the combining grapheme joiner, ...) and the blank braille pattern.
    return c == 0x034F || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || c == 0x2065 || c == 0x2800 || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFFA0 || (c >= 0xFFF0 && c <= 0xFFF8) ||
           (c >= 0x1BCA0 && c <= 0x1BCA3) || (c >= 0x1D173 && c <= 0x1D17A) ||
           (c >= 0xE0000 && c <= 0xE0FFF);
}

// What a field holds for a character it keeps: a decimal digit of any script as the
// ASCII digit of its value, anything else as itself.
inline QString held(char32_t c)
{
    if (QChar::category(c) == QChar::Number_DecimalDigit)
        return QString(QChar(u'0' + QChar::digitValue(c)));
    return QString::fromUcs4(&c, 1);
}

// Each kept character's start in the text and what the field holds for it.
inline QList<std::pair<int, QString>> kept(QStringView text)
{
    QList<std::pair<int, QString>> result;
    for (const Character &c : charactersOf(text)) {
        if (!dropped(c.code))
            result.append({c.start, held(c.code)});
    }
    return result;
}

// The kept characters, as many whole ones from the start as room takes.
inline QString pastable(QStringView text, qsizetype room)
{
    QString result;
    eachCharacter(text, [&](const Character &c) {
        if (dropped(c.code))
            return true;
        const QString shown = held(c.code);
        if (result.size() + shown.size() > room)
            return false;
        result += shown;
        return true;
    });
    return result;
}

// ---- What a paste is: text for the field, a whole address, or a timecode refused ----

// Only the first 2^24 UTF-16 units of an offer are read; a timecode is named by at most
// 40 characters.
inline constexpr qsizetype Longest = qsizetype(1) << 24;
inline constexpr std::size_t LongestNamed = 40;

enum class Kind { Field, WholeAddress, OversizedTimecode };

struct Reading {
    Kind kind = Kind::Field;
    QString field;       // for Field: what the field takes
    QStringList address; // for WholeAddress
    QString timecode;    // for OversizedTimecode: its name, or empty
};

// Blanks, which may stand around a whole timecode.
inline bool blank(char32_t c)
{
    const QChar::Category k = QChar::category(c);
    return k == QChar::Other_Control || k == QChar::Separator_Space || k == QChar::Separator_Line ||
           k == QChar::Separator_Paragraph;
}

// The text in ASCII as a timecode reads it: a blank as a space, what else draws nothing
// left out, any script's digits as digits, full-width separators as ASCII ones, and
// "?" for anything else.
inline std::string asTimecode(QStringView text)
{
    std::string read;
    eachCharacter(text, [&](const Character &c) {
        if (blank(c.code))
            read += ' ';
        else if (dropped(c.code))
            return true;
        else if (QChar::category(c.code) == QChar::Number_DecimalDigit)
            read += char('0' + QChar::digitValue(c.code));
        else if (c.code == U':' || c.code == 0xFF1A)
            read += ':';
        else if (c.code == U';' || c.code == 0xFF1B)
            read += ';';
        else
            read += '?';
        return true;
    });
    return read;
}

inline bool matches(const std::string &text, const QRegularExpression &expression)
{
    return expression.match(QString::fromStdString(text)).hasMatch();
}

inline Reading reading(QStringView offer, qsizetype room)
{
    // A whole timecode's four groups, fitting an address or not; what may begin one.
    static const QRegularExpression groups(QStringLiteral(R"(^\d+([:;]\d+){3}$)"));
    static const QRegularExpression begun(
        QStringLiteral(R"(^(\d*|(\d+[:;]){1,3}\d*|\d{8} *|\d+([:;]\d+){3} *)$)"));
    const QStringView text = offer.first(std::min(offer.size(), Longest));
    Reading result;
    result.field = pastable(text, room);
    std::string read = asTimecode(text);
    read.erase(0, std::min(read.find_first_not_of(' '), read.size()));
    if (offer.size() > Longest) {
        // Could what was read still begin a whole timecode?
        if (matches(read, begun))
            result.kind = Kind::OversizedTimecode;
        return result;
    }
    read.erase(std::min(read.find_last_not_of(' ') + 1, read.size()));
    if (const std::optional<whole::Fields> fields = whole::parse(read)) {
        result.kind = Kind::WholeAddress;
        for (const std::string &field : *fields)
            result.address << QString::fromStdString(field);
    } else if (matches(read, groups)) {
        result.kind = Kind::OversizedTimecode;
        if (read.size() <= LongestNamed)
            result.timecode = QString::fromStdString(read);
    }
    return result;
}

} // namespace paste

// ---- The text-boundary answers (accessibility/textsegments.h) ----

namespace segments {

inline bool isMark(char32_t c)
{
    const QChar::Category k = QChar::category(c);
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining ||
           k == QChar::Mark_Enclosing;
}

// Letters, numbers, marks and connectors make words; an apostrophe between letters
// and a point or comma between digits stay inside one.
inline bool inWord(const QList<Character> &cs, int i)
{
    const char32_t c = cs[i].code;
    if (QChar::isLetterOrNumber(c) || isMark(c) ||
        QChar::category(c) == QChar::Punctuation_Connector)
        return true;
    if (i == 0 || i + 1 == cs.size())
        return false;
    const char32_t before = cs[i - 1].code, after = cs[i + 1].code;
    if (c == u'\'' || c == 0x2019)
        return QChar::isLetter(before) && QChar::isLetter(after);
    return (c == u'.' || c == u',') && QChar::isDigit(before) && QChar::isDigit(after);
}

inline bool isLineBreak(char32_t c)
{
    return c == u'\n' || c == u'\r' || c == 0x2028 || c == 0x2029;
}

// Where each segment of a kind starts, then the text's end; nothing for a sentence,
// whose starts the model does not know (only what must hold of them).
inline std::optional<QList<int>> bounds(QStringView text, QAccessible::TextBoundaryType kind)
{
    const QList<Character> cs = charactersOf(text);
    QList<int> starts;
    for (int i = 0; i < cs.size(); ++i) {
        bool starts_here = i == 0;
        switch (kind) {
        case QAccessible::CharBoundary:
            starts_here |= !isMark(cs[i].code);
            break;
        case QAccessible::WordBoundary:
            starts_here |= i > 0 && inWord(cs, i) != inWord(cs, i - 1);
            break;
        case QAccessible::LineBoundary:
        case QAccessible::ParagraphBoundary:
            starts_here |= i > 0 && isLineBreak(cs[i - 1].code) &&
                           !(cs[i - 1].code == u'\r' && cs[i].code == u'\n');
            break;
        case QAccessible::NoBoundary:
            break;
        case QAccessible::SentenceBoundary:
            return std::nullopt;
        }
        if (starts_here)
            starts.append(cs[i].start);
    }
    starts.append(int(text.size()));
    return starts;
}

struct Answer {
    int start;
    int end;
    friend bool operator==(Answer, Answer) = default;
};

// The segment at, before and after offset, by the header's rules, of the segments
// that the bounds give.
inline std::array<Answer, 3> answers(const QList<int> &bounds, QAccessible::TextBoundaryType kind,
                                     int offset)
{
    const int length = bounds.back();
    if (offset < 0 || offset > length)
        return {Answer{-1, -1}, Answer{-1, -1}, Answer{-1, -1}};
    const auto nth = [&](qsizetype i) {
        if (i < 0)
            return Answer{0, 0};
        if (i + 1 >= bounds.size())
            return Answer{length, length};
        return Answer{bounds[i], bounds[i + 1]};
    };
    qsizetype i = 0;
    if (offset == length) // the last segment, or the empty character after the text
        i = kind == QAccessible::CharBoundary || length == 0 ? bounds.size() - 1
                                                             : bounds.size() - 2;
    else
        while (bounds[i + 1] <= offset)
            ++i;
    return {nth(i), nth(i - 1), nth(i + 1)};
}

} // namespace segments

} // namespace model
