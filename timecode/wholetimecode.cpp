// SPDX-License-Identifier: GPL-3.0-or-later

#include "wholetimecode.h"

#include <algorithm>

namespace timecode {

namespace {

// Reads a whole timecode written as one text into four component texts, and joins such components
// back into one text. Parsing trims the text, tries the bare eight-digit form and then four
// separated groups; the group reader also serves the check for oversized components, with its
// width limit lifted. Ranges are not checked, so 99 minutes pass.
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string TwoDigits(std::string_view digits)
{
    // Pads a single digit only; "100" passes unchanged.
    std::string padded(digits.size() == 1 ? 1 : 0, '0');
    padded += digits;
    return padded;
}

std::optional<TimecodeFields> EightDigits(std::string_view text)
{
    if (text.size() != 8)
        return std::nullopt;
    TimecodeFields fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string_view pair = text.substr(2 * i, 2);
        // "1:2:3:04" is eight characters long too; it fails at its first colon and is left to
        // FourGroups.
        if (!IsDigit(pair[0]) || !IsDigit(pair[1]))
            return std::nullopt;
        fields[i] = std::string(pair);
    }
    return fields;
}

// Four groups of one to widest digits parted by ':' or ';'.
std::optional<TimecodeFields> FourGroups(std::string_view text, std::size_t widest)
{
    TimecodeFields fields;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            if (text.empty() || (text.front() != ':' && text.front() != ';'))
                return std::nullopt;
            text.remove_prefix(1);
        }
        std::size_t length = 0;
        while (length < text.size() && IsDigit(text[length]))
            ++length;
        // The whole run of digits is measured first, so "100" is refused at a limit of 2 instead
        // of being cut to "10".
        if (length < 1 || length > widest)
            return std::nullopt;
        fields[i] = TwoDigits(text.substr(0, length));
        text.remove_prefix(length);
    }
    if (!text.empty())
        return std::nullopt;
    return fields;
}

// One component as a timecode shows it.
std::string ShownComponent(const std::string &component)
{
    if (component.empty())
        return "00";
    if (component.size() == 1 && IsDigit(component.front()))
        return TwoDigits(component);
    return component;
}

} // namespace

std::optional<TimecodeFields> ParseTimecode(std::string_view text)
{
    text = Trimmed(text);
    if (auto fields = EightDigits(text))
        return fields;
    return FourGroups(text, 2);
}

bool IsOversizedTimecode(std::string_view text)
{
    text = Trimmed(text);
    // "100:00:00:00" fails the first call and passes the second. Eight bare digits fail both,
    // having no separators.
    return !FourGroups(text, 2) && FourGroups(text, std::string_view::npos);
}

std::string TimecodeText(const TimecodeFields &components)
{
    std::string text = ShownComponent(components[0]);
    for (std::size_t i = 1; i < components.size(); ++i) {
        text += ':';
        text += ShownComponent(components[i]);
    }
    return text;
}

std::optional<std::string> AddressText(const TimecodeFields &components)
{
    for (const std::string &component : components) {
        // An empty component passes, as all_of holds for an empty range, and is then shown as
        // "00".
        if (component.size() > 2 || !std::all_of(component.begin(), component.end(), IsDigit))
            return std::nullopt;
    }
    return TimecodeText(components);
}

} // namespace timecode
