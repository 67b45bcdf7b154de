// SPDX-License-Identifier: GPL-3.0-or-later

#include "timecode.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace timecode {

// Reads field texts as numbers, takes the offset between two addresses and spells the result.
// ComponentValue gives tenths, FramesOfAddress weights four such values into tenths of a frame,
// AbsoluteOffset compares two of these sums, and SplitFrames and ComponentText turn the whole
// frames back into texts. Everything is integer arithmetic, and no state is kept between calls.
std::int64_t FramesOfAddress(const TimecodeAddress &address)
{
    return address.hours.tenths() * FramesPerHour + address.minutes.tenths() * FramesPerMinute +
           address.seconds.tenths() * FramesPerSecond + address.frames.tenths();
}

namespace {

// Floor division by ten, for counts of either sign.
std::int64_t floorTenths(std::int64_t tenths)
{
    // Division truncates towards zero: -15 gives -1 with remainder -5 and is stepped down to -2.
    const std::int64_t quotient = tenths / 10;
    return tenths % 10 < 0 ? quotient - 1 : quotient;
}

// The nearest whole number of tenths >= 0, halves to the even neighbour.
std::int64_t roundHalfToEven(std::int64_t tenths)
{
    const std::int64_t whole = tenths / 10;
    const std::int64_t rest = tenths % 10;
    // 25 tenths stay at 2, which is even, while 35 go up to 4.
    return rest > 5 || (rest == 5 && whole % 2 != 0) ? whole + 1 : whole;
}

} // namespace

std::int32_t AbsoluteOffset(const TimecodeAddress &master, const TimecodeAddress &slave)
{
    // Only the master is floored, so swapping the arguments can change the result: master 10.5 and
    // slave 8.2 frames give 100 - 82 = 18 tenths, which round to 2.
    const std::int64_t difference =
        std::llabs(floorTenths(FramesOfAddress(master)) * 10 - FramesOfAddress(slave));
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    const std::int64_t offset = roundHalfToEven(difference);
    return static_cast<std::int32_t>(offset < largest ? offset : largest);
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
    // Widened first, since the lowest 32-bit number has no positive counterpart in 32 bits.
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

Component ComponentValue(std::string_view text)
{
    if (!SpellsNumber(text))
        return 0;
    // Far beyond what two characters spell, and low enough that no address overflows.
    constexpr std::int64_t largest = std::int64_t(1'000'000'000'000) * 10;
    std::int64_t tenths = 0;
    bool afterPoint = false;
    bool tenthSeen = false;
    for (const char c : text) {
        const int digit = c - '0';
        if (c == '.') {
            afterPoint = true;
        } else if (!afterPoint) {
            // Held before each step, so that the next one cannot leave the range.
            tenths = std::min(tenths, largest) * 10 + digit * 10;
        } else if (!tenthSeen) {
            // "25.5" goes from 20 to 250 and ends at 255.
            tenths += digit;
            tenthSeen = true;
        }
    }
    return Component::fromTenths(std::min(tenths, largest));
}

} // namespace timecode
