// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's reading of its fields and its offset, written again from their
// description and sharing no code with the program: all in exact integer tenths.
#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace exact {

// Numbers beyond 10^12 are held there: far beyond any field, and no address of
// held components overflows.
inline constexpr std::int64_t heldTenths = 10'000'000'000'000;

// One or more ASCII digits with at most one point.
inline bool spellsNumber(QStringView text)
{
    int digits = 0, points = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

// A number in tenths ("7" -> 70, ".5" -> 5, "5." -> 50), digits past the first after
// the point dropped (two characters never leave more than one); anything else is 0.
inline std::int64_t tenthsOf(QStringView text)
{
    if (!spellsNumber(text))
        return 0;
    std::int64_t whole = 0, tenth = 0;
    int fractionDigits = 0;
    bool point = false;
    for (const QChar c : text) {
        const int digit = c.unicode() - '0';
        if (c == u'.')
            point = true;
        else if (!point)
            whole = std::min(whole * 10 + digit, heldTenths); // past the hold, stays past
        else if (fractionDigits++ == 0)
            tenth = digit;
    }
    return std::min(whole * 10 + tenth, heldTenths);
}

// An address's count in tenths of a frame, of its hours, minutes, seconds and frames
// in tenths.
inline std::int64_t frameTenths(const std::int64_t (&address)[4])
{
    const std::int64_t weights[] = {108000, 1800, 30, 1};
    std::int64_t tenths = 0;
    for (int i = 0; i < 4; ++i)
        tenths += address[i] * weights[i];
    return tenths;
}

// |floor(master) - slave| in frames, rounded half to even, of two addresses given
// as hours, minutes, seconds and frames in tenths.
inline std::int64_t offset(const std::int64_t (&master)[4], const std::int64_t (&slave)[4])
{
    const std::int64_t m = frameTenths(master), s = frameTenths(slave);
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
