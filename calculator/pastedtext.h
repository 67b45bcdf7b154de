// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QValidator>

// A field counts what it shows. Characters that draw nothing are dropped: control and
// format characters (NUL, tab, U+200F, U+202E, ...), spaces and line or paragraph
// separators, and either half of a surrogate pair standing alone. A decimal digit of
// any script ("٣", "३", "９") becomes the ASCII digit of its value. Without this a
// field would look like a number that it does not spell.

// The part of a pasted text that a field takes: what draws nothing is dropped and
// digits made ASCII, then what is left is held to room characters, never splitting
// a surrogate pair.
QString pastableText(QStringView text, qsizetype room);

// Holds a field's text to what pastableText keeps by whatever route it comes (pastes
// through the accessibility interface, say); the field's own paste routes have done
// so already, before the length limit cut the text.
class VisibleTextValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
