// SPDX-License-Identifier: GPL-3.0-or-later

#include "pastedtext.h"

#include "wholetimecode.h"

#include <QMimeData>
#include <QStringDecoder>
#include <algorithm>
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

// Longer than the longest whole timecode worth reading: an offset's hours run to some
// ten digits at most.
constexpr std::size_t TimecodeBound = 40;

} // namespace

// Reads a text piece by piece, the pieces in order, and stops wanting more once
// nothing further can change what the field takes.
class PastedText::Reader {
public:
    explicit Reader(qsizetype room)
        : room_(room)
    {
    }

    void read(QStringView piece)
    {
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

    bool done() const { return fieldFull_ && !timecodeLeft_; }

    PastedText result()
    {
        if (pendingHigh_ != QChar())
            take(QStringView(&pendingHigh_, 1));
        PastedText pasted;
        pasted.fieldText_ = fieldText_;
        if (!timecodeLeft_)
            return pasted;
        pasted.timecode_ = QString::fromStdString(timecode_).trimmed();
        if (const auto fields = timecode::ParseTimecode(timecode_)) {
            pasted.kind_ = Kind::WholeAddress;
            for (const std::string &field : *fields)
                pasted.address_ << QString::fromStdString(field);
        } else if (timecode::IsOversizedTimecode(timecode_)) {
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
            if (timecodeLeft_)
                readTimecode(c);
        });
    }

    // The text as a whole timecode reads it, in ASCII: a run of blanks is one space,
    // and what else draws nothing is skipped, as a field skips it.
    void readTimecode(char32_t c)
    {
        char read = '?'; // no part of a timecode
        if (isBlank(c)) {
            if (timecode_.empty() || timecode_.back() == ' ')
                return;
            read = ' ';
        } else if (drawsNothing(c)) {
            return;
        } else if (isDecimal(c)) {
            read = char('0' + QChar::digitValue(c));
        } else if (c == U'\uFF1A') {
            read = ':';
        } else if (c == U'\uFF1B') {
            read = ';';
        } else if (c < 0x80) {
            read = char(c);
        }
        if (timecode_.size() == TimecodeBound) {
            timecodeLeft_ = false;
            timecode_.clear();
            return;
        }
        timecode_ += read;
    }

    qsizetype room_;
    QString fieldText_;
    bool fieldFull_ = false;
    std::string timecode_;
    bool timecodeLeft_ = true; // the text may still be a whole timecode
    QChar pendingHigh_;
};

PastedText PastedText::read(QStringView text, qsizetype room)
{
    Reader reader(room);
    // In pieces, so that a long text is given up on as soon as it can be.
    constexpr qsizetype Piece = 4096;
    for (qsizetype at = 0; at < text.size() && !reader.done(); at += Piece)
        reader.read(text.sliced(at, std::min(Piece, text.size() - at)));
    return reader.result();
}

PastedText PastedText::read(const QMimeData *offer, qsizetype room)
{
    if (offer && offer->hasUrls()) {
        PastedText refused;
        refused.kind_ = Kind::Refused;
        return refused;
    }
    // Another program's UTF-8 comes as bytes; decoded a piece at a time, only the
    // pieces read cost more than the offer itself.
    const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
    if (!offer || !offer->hasFormat(utf8))
        return read(offer ? offer->text() : QString(), room);
    const QByteArray bytes = offer->data(utf8);
    Reader reader(room);
    QStringDecoder decoder(QStringDecoder::Utf8);
    constexpr qsizetype Piece = 4096;
    for (qsizetype at = 0; at < bytes.size() && !reader.done(); at += Piece) {
        const QString piece =
            decoder(QByteArrayView(bytes).sliced(at, std::min(Piece, bytes.size() - at)));
        reader.read(piece);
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
