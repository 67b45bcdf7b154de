// SPDX-License-Identifier: GPL-3.0-or-later

// The text-boundary answers against the model: the input as a UTF-16 text, every kind
// of boundary asked at every offset and just outside the text.

#include "fuzzcheck.h"
#include "model.h"
#include "textsegments.h"

#include <cstring>

using fuzzcheck::expect;
using fuzzcheck::expectEqual;
using model::segments::Answer;

namespace {

// Reads the fuzz input as UTF-16 units and holds the program's at, before and after answers
// against the model's, both printed as "[start, end)". Each boundary kind first needs a list of
// bounds: the model supplies it, except for sentences, where sentenceBounds() collects the
// program's own segments and checks them on the way. The expected answers are then worked out from
// that list, so a sentence answer is tested for agreeing with the program's other sentence
// answers.
std::string shown(Answer a)
{
    return '[' + std::to_string(a.start) + ", " + std::to_string(a.end) + ')';
}

std::string answerOf(textsegments::Segment s)
{
    return shown(Answer{s.start, s.end});
}

// A sentence's starts as the program gives them, checked for what the model knows of
// them: they cover the text without gaps, and each follows a line break or a space.
QList<int> sentenceBounds(QStringView text)
{
    // The walk goes from one segment's end to the next, so the bounds come out ascending and
    // without duplicates.
    QList<int> bounds;
    fuzzcheck::where = "sentences";
    for (int offset = 0; offset < text.size();) {
        const textsegments::Segment segment =
            textsegments::at(text, QAccessible::SentenceBoundary, offset);
        const Answer at{segment.start, segment.end};
        expectEqual("sentence starts where the last ended", at.start, offset);
        // A failed check aborts, so past this line the end lies beyond offset and the loop must
        // advance.
        expect("sentence not empty", at.end > at.start && at.end <= text.size());
        for (int inside = offset + 1; inside < at.end; ++inside)
            expectEqual("sentence at each of its offsets",
                        answerOf(textsegments::at(text, QAccessible::SentenceBoundary, inside)),
                        shown(at));
        if (offset > 0)
            expect("sentence after a space or line break",
                   QChar::isSpace(text[offset - 1].unicode()));
        bounds.append(offset);
        offset = at.end;
    }
    // The text's end closes the list, as in the model's bounds, because answers() takes the length
    // from the last entry. An empty text gives just {0}.
    bounds.append(int(text.size()));
    // Every line starts a sentence.
    const QList<int> lines = *model::segments::bounds(text, QAccessible::LineBoundary);
    // The model's line bounds end with the text's length too, which is found because it was
    // appended above.
    for (const int line : lines)
        expect("sentence at each line", bounds.contains(line));
    return bounds;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzcheck::input = std::string_view(reinterpret_cast<const char *>(data), size);
    // Two bytes make one unit and an odd last byte is left out: 5 bytes give 2 units, of which 4
    // bytes are copied.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, std::size_t(text.size()) * 2);

    constexpr QAccessible::TextBoundaryType kinds[] = {
        QAccessible::CharBoundary,      QAccessible::WordBoundary, QAccessible::SentenceBoundary,
        QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};
    for (const QAccessible::TextBoundaryType kind : kinds) {
        const QList<int> bounds = kind == QAccessible::SentenceBoundary
                                      ? sentenceBounds(text)
                                      : *model::segments::bounds(text, kind);
        for (const int bound : bounds) {
            // The two ends are tested first, so text[bound - 1] and text[bound] are read only
            // where both exist.
            expect("no boundary inside a surrogate pair", bound == 0 || bound == text.size() ||
                                                              !text[bound].isLowSurrogate() ||
                                                              !text[bound - 1].isHighSurrogate());
        }
        for (int offset = -2; offset <= text.size() + 2; ++offset) {
            fuzzcheck::where = "kind " + std::to_string(kind) + " offset " + std::to_string(offset);
            // For "ab" by characters the bounds are {0, 1, 2}, and offset 1 expects [1, 2) at, [0,
            // 1) before and [2, 2) after. Offsets outside the text expect [-1, -1) for all three.
            const auto [at, before, after] = model::segments::answers(bounds, kind, offset);
            expectEqual("at", answerOf(textsegments::at(text, kind, offset)), shown(at));
            expectEqual("before", answerOf(textsegments::before(text, kind, offset)),
                        shown(before));
            expectEqual("after", answerOf(textsegments::after(text, kind, offset)), shown(after));
        }
    }
    return 0;
}
