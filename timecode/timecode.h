// SPDX-License-Identifier: GPL-3.0-or-later

// SMPTE timecode arithmetic at a fixed 30 frames per second, non-drop-frame.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace timecode {

inline constexpr int FramesPerSecond = 30;
inline constexpr int FramesPerMinute = 60 * FramesPerSecond;
inline constexpr int FramesPerHour = 60 * FramesPerMinute;

// A component's value, counted exactly in tenths: every number a two-character field
// can spell is a whole number of tenths ("7" is 70 tenths, ".5" is 5, "5." is 50), so
// the floor and the rounding of an offset never meet a binary fraction's error.
class Component {
public:
    constexpr Component() = default;
    // Whole numbers only: a double cannot say which tenth it means.
    template <typename Whole, typename = std::enable_if_t<std::is_integral_v<Whole>>>
    constexpr Component(Whole whole)
        : tenths_(std::int64_t(whole) * 10)
    {
    }

    static constexpr Component fromTenths(std::int64_t tenths)
    {
        Component c;
        c.tenths_ = tenths;
        return c;
    }
    constexpr std::int64_t tenths() const { return tenths_; }

    friend constexpr bool operator==(Component, Component) = default;
    friend constexpr bool operator<(Component a, Component b) { return a.tenths_ < b.tenths_; }
    friend constexpr bool operator>(Component a, Component b) { return b < a; }

private:
    std::int64_t tenths_ = 0;
};

// One address as read from its four fields; components are not range-checked,
// so 75 minutes simply count as 75 * FramesPerMinute.
struct TimecodeAddress {
    Component hours;
    Component minutes;
    Component seconds;
    Component frames;
};

// An offset split into whole components; only the hours are unbounded.
struct OffsetComponents {
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
    std::int32_t frames = 0;

    friend bool operator==(const OffsetComponents &, const OffsetComponents &) = default;
};

// The address's frame count in tenths of a frame, exactly.
std::int64_t FramesOfAddress(const TimecodeAddress &address);

// |floor(master) - slave| in frames, rounded to the nearest integer with halves
// to even, and held to the 32-bit range.
std::int32_t AbsoluteOffset(const TimecodeAddress &master, const TimecodeAddress &slave);

// Splits n >= 0 into hours, minutes (0-59), seconds (0-59) and frames (0-29).
OffsetComponents SplitFrames(std::int32_t n);

// Plain decimal digits without sign, padding or leading zeros: 0 -> "0", 100 -> "100".
std::string ComponentText(std::int32_t component);

// The value a field text spells. A number is one or more ASCII digits with at most
// one decimal point among them ("05", "5", ".5", "5."); any other text, the empty
// text included, spells no number and counts as 0. Digits past the first after the
// point are dropped (a field never holds them), and numbers beyond 10^12 are held there.
Component ComponentValue(std::string_view text);

// Whether the text spells a number in the sense of ComponentValue.
bool SpellsNumber(std::string_view text);

} // namespace timecode
