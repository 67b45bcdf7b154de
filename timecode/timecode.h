// SPDX-License-Identifier: GPL-3.0-or-later

// SMPTE timecode arithmetic at a fixed 30 frames per second, non-drop-frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace timecode {

inline constexpr int FramesPerSecond = 30;
inline constexpr int FramesPerMinute = 60 * FramesPerSecond;
inline constexpr int FramesPerHour = 60 * FramesPerMinute;

// One address as read from its four fields; components are not range-checked,
// so 75 minutes simply count as 75 * FramesPerMinute.
struct TimecodeAddress {
    double hours = 0;
    double minutes = 0;
    double seconds = 0;
    double frames = 0;
};

// An offset split into whole components; only the hours are unbounded.
struct OffsetComponents {
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::int32_t frames = 0;

    friend bool operator==(const OffsetComponents &, const OffsetComponents &) = default;
};

double FramesOfAddress(const TimecodeAddress &address);

// |floor(master) - slave| in frames, rounded to the nearest integer with halves
// to even, and held to the 32-bit range.
std::int32_t AbsoluteOffset(const TimecodeAddress &master, const TimecodeAddress &slave);

// Splits n >= 0 into hours, minutes (0-59), seconds (0-59) and frames (0-29).
OffsetComponents SplitFrames(std::int32_t n);

// Plain decimal digits without sign, padding or leading zeros: 0 -> "0", 100 -> "100".
std::string ComponentText(std::int32_t component);

// The value a field text spells. A number is one or more ASCII digits with at most
// one decimal point among them ("05", "5", ".5", "5."); any other text, the empty
// text included, spells no number and counts as 0.
double ComponentValue(std::string_view text);

// Whether the text spells a number in the sense of ComponentValue.
bool SpellsNumber(std::string_view text);

} // namespace timecode
