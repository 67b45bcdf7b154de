// SPDX-License-Identifier: GPL-3.0-or-later

// The arithmetic against the exact model: up to eight component texts, master first,
// one to a line, however long or odd.

#include "../exactoffset.h"
#include "fuzzcheck.h"
#include "timecode.h"

#include <QList>
#include <cstring>
#include <limits>

using namespace timecode;
using fuzzcheck::expect;
using fuzzcheck::expectEqual;

namespace {

// Splits the input into eight texts, runs each through the program's parser and the exact model,
// and compares the results at every stage: component, address, then offset. The splitting of a
// frame count has no model; it is checked by its ranges and by adding the parts up again, for the
// computed offset and for a count taken straight from the input.
void checkSplit(std::int32_t n)
{
    const OffsetComponents c = SplitFrames(n);
    expect("SplitFrames ranges", c.hours >= 0 && c.minutes >= 0 && c.minutes < 60 &&
                                     c.seconds >= 0 && c.seconds < 60 && c.frames >= 0 &&
                                     c.frames < 30);
    // Widened to 64 bits before multiplying, so a wrong hours value shows as a mismatch, not an
    // overflow.
    expectEqual("SplitFrames sum",
                std::int64_t(c.hours) * FramesPerHour + c.minutes * FramesPerMinute +
                    c.seconds * FramesPerSecond + c.frames,
                std::int64_t(n));
    expectEqual("ComponentText", ComponentText(c.hours), std::to_string(c.hours));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    fuzzcheck::input = bytes;

    std::string_view texts[8];
    std::string_view rest = bytes;
    for (std::string_view &text : texts) {
        // Without a newline find() returns npos, which min() turns into the rest of the input.
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        text = rest.substr(0, end);
        // Skips the newline too, clamped at the end: "1\n2" gives "1", "2" and six empty texts.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }

    TimecodeAddress addresses[2];
    std::int64_t tenths[2][4];
    for (int i = 0; i < 8; ++i) {
        // Latin-1 maps each byte to one character, so both sides judge texts of the same length,
        // even for bytes that are not ASCII.
        const QString text = QString::fromLatin1(texts[i].data(), qsizetype(texts[i].size()));
        expectEqual("SpellsNumber", SpellsNumber(texts[i]), exact::spellsNumber(text));
        const Component value = ComponentValue(texts[i]);
        // Text 6 lands in address 1, component 2: the slave's seconds.
        tenths[i / 4][i % 4] = exact::tenthsOf(text);
        expectEqual("ComponentValue", value.tenths(), tenths[i / 4][i % 4]);
        Component *fields[] = {&addresses[i / 4].hours, &addresses[i / 4].minutes,
                               &addresses[i / 4].seconds, &addresses[i / 4].frames};
        *fields[i % 4] = value;
    }
    for (int i = 0; i < 2; ++i)
        expectEqual("FramesOfAddress", FramesOfAddress(addresses[i]),
                    exact::frameTenths(tenths[i]));

    const std::int32_t offset = AbsoluteOffset(addresses[0], addresses[1]);
    const std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    // The model counts in 64 bits, so its result is capped at the largest 32-bit value, where the
    // program's offset is expected to stop.
    expectEqual("AbsoluteOffset", std::int64_t(offset),
                std::min(exact::offset(tenths[0], tenths[1]), largest));
    checkSplit(offset);

    // Any count the offset could be, from the input's first bytes.
    std::uint32_t n = 0;
    // Inputs under four bytes leave the other bytes of n zero.
    std::memcpy(&n, data, std::min(size, sizeof n));
    // Clearing the top bit keeps the count from being negative.
    checkSplit(std::int32_t(n & 0x7fffffffU));
    return 0;
}
