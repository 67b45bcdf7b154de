// SPDX-License-Identifier: GPL-3.0-or-later

// A whole address as one text, "01:02:03:04", in both directions.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace timecode {

// The texts of an address's four components, hours to frames.
using TimecodeFields = std::array<std::string, 4>;

// The components of a text that is a whole timecode, whitespace around it aside:
// four groups of one or two digits parted by ':' or ';' (";" as drop-frame timecode
// is written; the numbers are read as they stand), or exactly eight digits. Each
// component comes as two digits. Nothing for any other text.
std::optional<TimecodeFields> ParseTimecode(std::string_view text);

// Whether a text is written as a whole timecode, whitespace around it aside, but with a
// component of three digits or more, as an offset of 100 hours is: no address holds it.
bool IsOversizedTimecode(std::string_view text);

// The components joined as a timecode reads, "01:30:15:12": a single digit gains a
// leading zero and an empty component reads "00"; anything else (hours of three
// digits, a text that spells no number) stands as it is.
std::string TimecodeText(const TimecodeFields &components);

// The text of an address as TimecodeText gives it, when ParseTimecode reads it back as
// the same numbers: each component empty or of one or two digits. Nothing otherwise
// (".5", "7x"), for such a text would not paste back as the address it came from.
std::optional<std::string> AddressText(const TimecodeFields &components);

} // namespace timecode
