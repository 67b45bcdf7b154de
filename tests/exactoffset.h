// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's reading of its fields and its offset, written again from their
// description and sharing no code with the program: all in exact integer tenths.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

namespace exact {

// One or more ASCII digits with at most one point, in tenths ("7" -> 70, ".5" -> 5,
// "5." -> 50); anything else is 0.
inline std::int64_t tenthsOf(QStringView text)
{
    std::int64_t whole = 0, fraction = 0;
    int fractionDigits = 0, digits = 0, points = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9') {
            ++digits;
            if (points)
                fraction = fraction * 10 + (c.unicode() - '0'), ++fractionDigits;
            else
                whole = whole * 10 + (c.unicode() - '0');
        } else if (c == u'.') {
            ++points;
        } else {
            return 0;
        }
    }
    if (digits == 0 || points > 1)
        return 0;
    while (fractionDigits > 1) // two characters never leave more than one
        fraction /= 10, --fractionDigits;
    return whole * 10 + fraction;
}

// |floor(master) - slave| in frames, rounded half to even, of two addresses given
// as hours, minutes, seconds and frames in tenths.
inline std::int64_t offset(const std::int64_t (&master)[4], const std::int64_t (&slave)[4])
{
    const std::int64_t weights[] = {108000, 1800, 30, 1};
    std::int64_t m = 0, s = 0;
    for (int i = 0; i < 4; ++i) {
        m += master[i] * weights[i];
        s += slave[i] * weights[i];
    }
    const std::int64_t d = std::llabs(m / 10 * 10 - s); // m is never negative
    std::int64_t whole = d / 10;
    if (d % 10 > 5 || (d % 10 == 5 && whole % 2))
        ++whole;
    return whole;
}

// The offset of the eight address texts, master first.
inline std::int64_t offset(const QStringList &texts)
{
    std::int64_t master[4], slave[4];
    for (int i = 0; i < 4; ++i) {
        master[i] = tenthsOf(texts[i]);
        slave[i] = tenthsOf(texts[i + 4]);
    }
    return offset(master, slave);
}

} // namespace exact
