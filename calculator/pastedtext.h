// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <QValidator>

class QMimeData;

// A field counts what it shows. Characters that draw nothing are dropped: control and
// format characters (NUL, tab, U+200F, U+202E, ...), spaces and line or paragraph
// separators, either half of a surrogate pair standing alone, and Unicode's other
// default-ignorable code points (variation selectors, U+034F, the Hangul fillers) and
// the blank braille pattern. A decimal digit of any script ("٣", "३", "９") becomes the
// ASCII digit of its value. Without this a field would look like a number that it does
// not spell.

// What a paste offers an address field, read once and only as far as can matter: the
// part of the text the field takes is held to its room, and whether the text is a whole
// timecode is known from a few characters of state, however long the text.
class PastedText {
public:
    enum class Kind {
        Refused,           // files or links: their names are no number to paste
        Field,             // text for the field itself, fieldText()
        WholeAddress,      // a whole timecode for the field's address, address()
        OversizedTimecode, // a whole timecode that no address holds, timecode()
    };

    // Of an offer, only its first Longest characters (UTF-16 code units) are read. One
    // longer than that, whose first Longest characters could still begin a whole
    // timecode, is longer than any address can be: it is refused as a timecode that no
    // address holds, unnamed.
    static constexpr qsizetype Longest = qsizetype(1) << 24;
    // The longest timecode named as read, blanks around it left out.
    static constexpr qsizetype LongestNamed = 40;

    // The text of the offer of a clipboard, the X selection or a drop; nothing offered
    // reads as an empty text. UTF-8 reads as Qt reads it from any other type: a broken
    // or cut-off sequence as U+FFFD.
    static PastedText read(const QMimeData *offer, qsizetype room);
    static PastedText read(QStringView text, qsizetype room);

    Kind kind() const { return kind_; }
    // Whether the offer held no text at all, as an empty clipboard.
    bool isEmpty() const { return empty_; }
    // What draws nothing dropped and digits made ASCII, then held to room characters,
    // never splitting a surrogate pair.
    QString fieldText() const { return fieldText_; }
    // The four fields' texts, hours to frames.
    QStringList address() const { return address_; }
    // The whole timecode as read, in ASCII digits and separators; empty when it is
    // longer than LongestNamed, or the offer longer than Longest.
    QString timecode() const { return timecode_; }

private:
    class Reader;

    Kind kind_ = Kind::Field;
    bool empty_ = true;
    QString fieldText_;
    QStringList address_;
    QString timecode_;
};

// Holds a field's text to what PastedText keeps by whatever route it comes; the
// field's own paste routes have done so already, before the length limit cut the text.
class VisibleTextValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
