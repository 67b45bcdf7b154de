// SPDX-License-Identifier: GPL-3.0-or-later

// The paste filter against the model: the input's first byte is the room and the
// caret, the rest a UTF-16 text, lone surrogate halves and all.

#include "fuzzcheck.h"
#include "model.h"
#include "pastedtext.h"

#include <cstring>

using fuzzcheck::expect;
using fuzzcheck::expectEqual;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzcheck::input = std::string_view(reinterpret_cast<const char *>(data), size);
    if (size == 0)
        return 0;
    const int room = data[0] % 8;
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 1, std::size_t(text.size()) * 2);

    const QString pasted = pastableText(text, room);
    expectEqual("pastableText", pasted, model::paste::pastable(text, room));
    expect("pastableText within room", pasted.size() <= room);

    // The validator keeps the text whole, and the caret after what it kept before it.
    const QList<std::pair<int, QString>> kept = model::paste::kept(text);
    const int caret = int(data[0] / 8) % int(text.size() + 1);
    QString all;
    int keptBeforeCaret = 0;
    for (const auto &[start, shown] : kept) {
        all += shown;
        keptBeforeCaret += start < caret ? int(shown.size()) : 0;
    }
    static const VisibleTextValidator validator;
    QString edited = text;
    int pos = caret;
    expect("validate accepts", validator.validate(edited, pos) == QValidator::Acceptable);
    expectEqual("validated text", edited, all);
    expectEqual("validated caret", std::int64_t(pos),
                std::int64_t(edited == text ? caret : keptBeforeCaret));
    expectEqual("pastableText with room for all", pastableText(text, text.size()), all);

    // What it keeps it keeps again, unchanged.
    QString again = edited;
    int againPos = pos;
    validator.validate(again, againPos);
    expectEqual("validated twice", again, edited);
    expectEqual("caret validated twice", std::int64_t(againPos), std::int64_t(pos));
    return 0;
}
