// SPDX-License-Identifier: GPL-3.0-or-later

#include "pastedtext.h"

#include "wholetimecode.h"

#include <QMimeData>
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Unicode's Default_Ignorable_Code_Point (DerivedCoreProperties.txt) beyond the
// categories drawsNothing drops whole, and the blank braille pattern.
constexpr CodePointRange Invisible[] = {
    {0x034F, 0x034F},   {0x115F, 0x1160},   {0x17B4, 0x17B5},   {0x180B, 0x180F}, {0x2065, 0x2065},
    {0x2800, 0x2800},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// Spaces and controls: they show as a gap, which parts what stands either side.
bool isBlank(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool drawsNothing(char32_t c)
{
    if (isBlank(c))
        return true;
    const QChar::Category category = QChar::category(c);
    if (category == QChar::Other_Format || category == QChar::Other_Surrogate)
        return true;
    return std::any_of(
        std::begin(Invisible), std::end(Invisible),
        [c](const CodePointRange &range) { return c >= range.first && c <= range.last; });
}

bool isDecimal(char32_t c)
{
    return QChar::category(c) == QChar::Number_DecimalDigit;
}

// Calls take(start, c, original) for each character of text, a surrogate pair being
// one character, with original the code units that spell it.
template <typename Take> void forEachCharacter(QStringView text, Take take)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        take(i, c, text.sliced(i, pair ? 2 : 1));
        i += pair ? 1 : 0;
    }
}

// What the field holds for a character that draws something: a decimal digit of any
// script as its ASCII digit, anything else as itself.
QString shownAs(char32_t c, QStringView original)
{
    if (isDecimal(c))
        return QString(QChar(u'0' + QChar::digitValue(c)));
    return original.toString();
}

// The text as a whole timecode reads it, a character at a time, in ASCII: blanks may
// stand around it, and what else draws nothing is skipped, as a field skips it. Only
// the shape of what has been read is kept, and its first characters to name it by, so
// that a timecode of a million digits costs no more memory than one of eight.
class TimecodeReading {
public:
    void take(char32_t c)
    {
        if (ruledOut_)
            return;
        if (isBlank(c)) {
            ended_ = started_;
            return;
        }
        if (drawsNothing(c))
            return;
        const char read = ascii(c);
        const bool separator = read == ':' || read == ';';
        if (read == '?' || ended_ || (separator && (groupEmpty_ || separators_ == 3))) {
            ruledOut_ = true;
            return;
        }
        started_ = true;
        separators_ += separator ? 1 : 0;
        groupEmpty_ = separator;
        if (qsizetype(read_.size()) < PastedText::LongestNamed)
            read_ += read;
        else
            longer_ = true;
    }

    // Whether what has been read may yet begin a whole timecode.
    bool possible() const { return !ruledOut_ && (!ended_ || isTimecode()); }
    // Whether what has been read is written as a whole timecode, fitting an address or not.
    bool isTimecode() const
    {
        if (ruledOut_)
            return false;
        if (longer_) // no group of two digits at most makes so many characters
            return separators_ == 3 && !groupEmpty_;
        return timecode::ParseTimecode(read_) || timecode::IsOversizedTimecode(read_);
    }
    // What it has read, when it was no longer than can be named.
    std::optional<std::string> read() const
    {
        return longer_ ? std::nullopt : std::optional(read_);
    }

private:
    static char ascii(char32_t c)
    {
        if (isDecimal(c))
            return char('0' + QChar::digitValue(c));
        if (c == U':' || c == U'\uFF1A')
            return ':';
        if (c == U';' || c == U'\uFF1B')
            return ';';
        return '?'; // no part of a timecode
    }

    std::string read_;
    bool longer_ = false;   // read_ holds only the first characters
    bool started_ = false;  // a character other than a blank has been read
    bool ended_ = false;    // a blank after it: only blanks may follow
    bool ruledOut_ = false; // no whole timecode
    int separators_ = 0;
    bool groupEmpty_ = true;
};

} // namespace

// Reads a text piece by piece, the pieces in order, and stops wanting more once
// nothing further can change what the field takes, or Longest characters have come.
class PastedText::Reader {
public:
    explicit Reader(qsizetype room)
        : room_(room)
    {
    }

    void read(QStringView piece)
    {
        if (piece.size() > Longest - given_) {
            piece = piece.first(Longest - given_);
            overlong_ = true;
        }
        given_ += piece.size();
        if (pendingHigh_ != QChar()) {
            const QChar pair[] = {std::exchange(pendingHigh_, QChar()),
                                  piece.isEmpty() ? QChar() : piece[0]};
            if (!piece.isEmpty() && pair[1].isLowSurrogate()) {
                take(QStringView(pair, 2));
                piece = piece.sliced(1);
            } else {
                take(QStringView(pair, 1));
            }
        }
        if (!piece.isEmpty() && piece.back().isHighSurrogate()) {
            pendingHigh_ = piece.back();
            piece.chop(1);
        }
        take(piece);
    }

    bool done() const { return overlong_ || (fieldFull_ && !timecode_.possible()); }

    PastedText result()
    {
        if (pendingHigh_ != QChar())
            take(QStringView(&pendingHigh_, 1));
        PastedText pasted;
        pasted.empty_ = given_ == 0;
        pasted.fieldText_ = fieldText_;
        if (overlong_ && timecode_.possible()) {
            pasted.kind_ = Kind::OversizedTimecode;
            return pasted;
        }
        if (!timecode_.isTimecode())
            return pasted;
        const std::optional<std::string> read = timecode_.read();
        if (!read) {
            pasted.kind_ = Kind::OversizedTimecode;
            return pasted;
        }
        pasted.timecode_ = QString::fromStdString(*read);
        if (const auto fields = timecode::ParseTimecode(*read)) {
            pasted.kind_ = Kind::WholeAddress;
            for (const std::string &field : *fields)
                pasted.address_ << QString::fromStdString(field);
        } else {
            pasted.kind_ = Kind::OversizedTimecode;
        }
        return pasted;
    }

private:
    void take(QStringView text)
    {
        forEachCharacter(text, [this](qsizetype, char32_t c, QStringView original) {
            if (!fieldFull_ && !drawsNothing(c)) {
                const QString shown = shownAs(c, original);
                if (fieldText_.size() + shown.size() > room_)
                    fieldFull_ = true;
                else
                    fieldText_ += shown;
            }
            timecode_.take(c);
        });
    }

    qsizetype room_;
    QString fieldText_;
    bool fieldFull_ = false;
    TimecodeReading timecode_;
    QChar pendingHigh_;
    qsizetype given_ = 0;
    bool overlong_ = false; // more came than is read
};

namespace {

// Read in pieces, so that a long text is given up on as soon as it can be.
constexpr qsizetype Piece = 4096;

// Where a piece of UTF-8 may end at or just before end: before a byte that is no
// continuation byte, or after four of them, which no character holds. Each piece then
// decodes on its own as the whole would.
qsizetype utf8PieceEnd(QByteArrayView bytes, qsizetype end)
{
    for (qsizetype back = 0; back < 4; ++back) {
        if ((uchar(bytes[end - back]) & 0xC0) != 0x80)
            return end - back;
    }
    return end;
}

} // namespace

PastedText PastedText::read(QStringView text, qsizetype room)
{
    Reader reader(room);
    for (qsizetype at = 0; at < text.size() && !reader.done(); at += Piece)
        reader.read(text.sliced(at, std::min(Piece, text.size() - at)));
    return reader.result();
}

PastedText PastedText::read(const QMimeData *offer, qsizetype room)
{
    // The types are asked once: another program's clipboard is asked again for each
    // hasFormat() while it has not answered, and each asking waits on it.
    const QStringList formats = offer ? offer->formats() : QStringList();
    if (formats.contains(QLatin1String("text/uri-list"))) {
        PastedText refused;
        refused.kind_ = Kind::Refused;
        refused.empty_ = false;
        return refused;
    }
    // Another program's UTF-8 comes as bytes; decoded a piece at a time, only the
    // pieces read cost more than the offer itself. Each piece is decoded whole, as Qt
    // decodes the text of any other type, so that a sequence cut off at the end reads
    // as U+FFFD there too.
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    if (!formats.contains(utf8))
        return read(formats.isEmpty() ? QString() : offer->text(), room);
    const QByteArray bytes = offer->data(utf8);
    Reader reader(room);
    for (qsizetype at = 0; at < bytes.size() && !reader.done();) {
        const qsizetype end =
            at + Piece < bytes.size() ? utf8PieceEnd(bytes, at + Piece) : bytes.size();
        reader.read(QString::fromUtf8(QByteArrayView(bytes).sliced(at, end - at)));
        at = end;
    }
    return reader.result();
}

QValidator::State VisibleTextValidator::validate(QString &input, int &pos) const
{
    QString kept;
    int keptBeforePos = 0;
    forEachCharacter(input, [&](qsizetype start, char32_t c, QStringView original) {
        if (drawsNothing(c))
            return;
        const QString shown = shownAs(c, original);
        kept += shown;
        if (start < pos)
            keptBeforePos += int(shown.size());
    });
    if (kept != input) {
        input = kept;
        pos = keptBeforePos;
    }
    return Acceptable;
}
