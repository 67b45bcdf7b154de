// SPDX-License-Identifier: GPL-3.0-or-later

// The whole-timecode reader against the model: the input read as one pasted text, and
// split at its line breaks into four components to join.

#include "fuzzcheck.h"
#include "model.h"
#include "wholetimecode.h"

using namespace timecode;
using fuzzcheck::expect;
using fuzzcheck::expectEqual;

namespace {

std::string shown(const std::optional<TimecodeFields> &fields)
{
    if (!fields)
        return "nothing";
    std::string text;
    for (const std::string &field : *fields)
        text += fuzzcheck::shown(field) + ' ';
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    fuzzcheck::input = bytes;

    const std::optional<TimecodeFields> fields = ParseTimecode(bytes);
    expectEqual("ParseTimecode", shown(fields), shown(model::whole::parse(bytes)));
    if (fields) {
        // What is read is written back as it reads, and reads again the same.
        const std::string text = TimecodeText(*fields);
        expectEqual("TimecodeText of what was read", text, model::whole::text(*fields));
        expect("a read timecode as 11 characters", text.size() == 11);
        expectEqual("ParseTimecode of TimecodeText", shown(ParseTimecode(text)), shown(fields));
    }

    TimecodeFields components;
    std::string_view rest = bytes;
    for (std::string &component : components) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        component = std::string(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    expectEqual("TimecodeText", TimecodeText(components), model::whole::text(components));
    return 0;
}
