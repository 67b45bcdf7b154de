// SPDX-License-Identifier: GPL-3.0-or-later

#include "pastedtext.h"

namespace {

bool drawsNothing(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Other_Format ||
           category == QChar::Other_Surrogate;
}

// Calls keep(start, length) for each character of text that draws something, a
// surrogate pair being one character of length 2; stops when keep returns false.
template <typename Keep> void forEachVisible(QStringView text, Keep keep)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        const qsizetype length = pair ? 2 : 1;
        if (!drawsNothing(c) && !keep(i, length))
            return;
        i += length - 1;
    }
}

} // namespace

QString pastableText(QStringView text, qsizetype room)
{
    QString kept;
    forEachVisible(text, [&](qsizetype start, qsizetype length) {
        if (kept.size() + length > room)
            return false;
        kept += text.sliced(start, length);
        return true;
    });
    return kept;
}

QValidator::State VisibleTextValidator::validate(QString &input, int &pos) const
{
    QString kept;
    int keptBeforePos = 0;
    forEachVisible(input, [&](qsizetype start, qsizetype length) {
        kept += QStringView(input).sliced(start, length);
        if (start < pos)
            keptBeforePos += int(length);
        return true;
    });
    if (kept.size() != input.size()) {
        input = kept;
        pos = keptBeforePos;
    }
    return Acceptable;
}
