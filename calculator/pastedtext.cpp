// SPDX-License-Identifier: GPL-3.0-or-later

#include "pastedtext.h"

namespace {

bool drawsNothing(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

// Calls keep(start, length, shown) for each character of text that draws something,
// a surrogate pair being one character of length 2, with what the field holds for
// it: a decimal digit of any script as its ASCII digit, anything else as itself.
// Stops when keep returns false.
template <typename Keep> void forEachShown(QStringView text, Keep keep)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const qsizetype length = pair ? 2 : 1;
        i += length - 1;
        if (drawsNothing(c))
            continue;
        const QChar digit(u'0' + QChar::digitValue(c));
        const bool decimal = QChar::category(c) == QChar::Number_DecimalDigit;
        if (!keep(i - length + 1, length,
                  decimal ? QStringView(&digit, 1) : text.sliced(i - length + 1, length)))
            return;
    }
}

} // namespace

QString pastableText(QStringView text, qsizetype room)
{
    QString kept;
    forEachShown(text, [&](qsizetype, qsizetype, QStringView shown) {
        if (kept.size() + shown.size() > room)
            return false;
        kept += shown;
        return true;
    });
    return kept;
}

QValidator::State VisibleTextValidator::validate(QString &input, int &pos) const
{
    QString kept;
    int keptBeforePos = 0;
    forEachShown(input, [&](qsizetype start, qsizetype, QStringView shown) {
        kept += shown;
        if (start < pos)
            keptBeforePos += int(shown.size());
        return true;
    });
    if (kept != input) {
        input = kept;
        pos = keptBeforePos;
    }
    return Acceptable;
}
