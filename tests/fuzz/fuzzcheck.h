// SPDX-License-Identifier: GPL-3.0-or-later

// What every fuzz target shares: the input it was given, and a comparison that stops
// the run at the first answer that differs from the model, naming both and the input.
#pragma once

#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzcheck {

inline std::string_view input;
// Which question was asked, where the input alone does not say.
inline std::string where;

// The bytes as a C string literal would spell them.
inline std::string escaped(std::string_view bytes)
{
    std::string text;
    for (const unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7f && c != '\\' && c != '"') {
            text += char(c);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            text += hex;
        }
    }
    return text;
}

inline std::string shown(int n)
{
    return std::to_string(n);
}
inline std::string shown(std::int64_t n)
{
    return std::to_string(n);
}
inline std::string shown(bool b)
{
    return b ? "true" : "false";
}
inline std::string shown(const std::string &s)
{
    return '"' + escaped(s) + '"';
}
// UTF-16 units in hex, since lone surrogates and what draws nothing are the point.
inline std::string shown(const QString &s)
{
    std::string text = "u\"";
    for (const QChar c : s) {
        char hex[8];
        std::snprintf(hex, sizeof hex, c.unicode() < 0x80 && c.isPrint() ? "%c" : "\\u%04x",
                      c.unicode());
        text += hex;
    }
    return text + '"';
}

[[noreturn]] inline void fail(const char *what, const std::string &got, const std::string &want)
{
    std::fprintf(stderr, "\nMismatch in %s %s:\n  program: %s\n  model:   %s\n  input:   \"%s\"\n",
                 what, where.c_str(), got.c_str(), want.c_str(), escaped(input).c_str());
    std::abort();
}

// For any other type, compare what shown() makes of the two.
template <typename T> void expectEqual(const char *what, const T &got, const T &want)
{
    if (!(got == want))
        fail(what, shown(got), shown(want));
}

inline void expect(const char *what, bool holds)
{
    if (!holds)
        fail(what, "false", "true");
}

} // namespace fuzzcheck
