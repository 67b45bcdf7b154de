// SPDX-License-Identifier: GPL-3.0-or-later

#include "timecode.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace timecode {

double FramesOfAddress(const TimecodeAddress &address)
{
    return address.hours * FramesPerHour + address.minutes * FramesPerMinute +
           address.seconds * FramesPerSecond + address.frames;
}

namespace {

double RoundHalfToEven(double x)
{
    const double nearest = std::round(x); // halves away from zero
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return nearest;
}

} // namespace

std::int32_t AbsoluteOffset(const TimecodeAddress &master, const TimecodeAddress &slave)
{
    const double difference =
        RoundHalfToEven(std::fabs(std::floor(FramesOfAddress(master)) - FramesOfAddress(slave)));
    constexpr double largest = std::numeric_limits<std::int32_t>::max();
    if (!(difference <= largest)) // also catches NaN
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(difference);
}

OffsetComponents SplitFrames(std::int32_t n)
{
    OffsetComponents c;
    c.hours = n / FramesPerHour;
    c.minutes = (n - c.hours * FramesPerHour) / FramesPerMinute;
    c.seconds = (n - (c.hours * FramesPerHour + c.minutes * FramesPerMinute)) / FramesPerSecond;
    c.frames =
        n - (c.hours * FramesPerHour + c.minutes * FramesPerMinute + c.seconds * FramesPerSecond);
    return c;
}

std::string ComponentText(std::int32_t component)
{
    return std::to_string(std::abs(static_cast<long long>(component)));
}

bool SpellsNumber(std::string_view text)
{
    int digits = 0;
    int points = 0;
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

double ComponentValue(std::string_view text)
{
    if (!SpellsNumber(text))
        return 0;
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool afterPoint = false;
    for (const char c : text) {
        if (c == '.') {
            afterPoint = true;
            continue;
        }
        const int digit = c - '0';
        if (afterPoint) {
            scale /= 10;
            fraction += digit * scale;
        } else {
            whole = whole * 10 + digit;
        }
    }
    return whole + fraction;
}

} // namespace timecode
