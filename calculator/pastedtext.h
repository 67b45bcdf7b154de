// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QValidator>

// Characters that draw nothing in a field: control and format characters (NUL, tab,
// U+200F, U+202E, ...) and either half of a surrogate pair standing alone. Such a
// character would make a field look like a number that it does not spell.

// The part of a pasted text that a field takes: what draws nothing is dropped, then
// what is left is held to room characters, never splitting a surrogate pair.
QString pastableText(QStringView text, qsizetype room);

// Keeps what draws nothing out of a field's text by whatever route it comes (pastes
// through the accessibility interface, say); the field's own paste routes have
// dropped it already, before the length limit cut the text.
class VisibleTextValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override;
};
