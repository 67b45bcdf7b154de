// SPDX-License-Identifier: GPL-3.0-or-later

// The paste filter against the model: the input's first byte is the room and the
// caret, the rest a UTF-16 text, lone surrogate halves and all. (Texts longer than is
// read are too slow to fuzz; the widget tests read them at the edge.)
// The same input's bytes offered as UTF-8 read as Qt's decoding of them reads.

#include "fuzzcheck.h"
#include "model.h"
#include "pastedtext.h"

#include <QMimeData>
#include <cstring>

using fuzzcheck::expect;
using fuzzcheck::expectEqual;

namespace {

std::string shown(PastedText::Kind kind)
{
    switch (kind) {
    case PastedText::Kind::Refused:
        return "refused";
    case PastedText::Kind::Field:
        return "field";
    case PastedText::Kind::WholeAddress:
        return "whole address";
    case PastedText::Kind::OversizedTimecode:
        return "oversized timecode";
    }
    return "?";
}

std::string shown(model::paste::Kind kind)
{
    switch (kind) {
    case model::paste::Kind::Field:
        return "field";
    case model::paste::Kind::WholeAddress:
        return "whole address";
    case model::paste::Kind::OversizedTimecode:
        return "oversized timecode";
    }
    return "?";
}

// What the paste is, against the model's reading of the same text.
void expectReading(const char *how, const PastedText &read, QStringView text, qsizetype room)
{
    fuzzcheck::where = how;
    const model::paste::Reading want = model::paste::reading(text, room);
    expectEqual("kind", shown(read.kind()), shown(want.kind));
    switch (want.kind) {
    case model::paste::Kind::Field:
        expectEqual("field text", read.fieldText(), want.field);
        expect("field text within room", read.fieldText().size() <= room);
        break;
    case model::paste::Kind::WholeAddress:
        expectEqual("address", read.address().join(u' '), want.address.join(u' '));
        break;
    case model::paste::Kind::OversizedTimecode:
        expectEqual("timecode named", read.timecode(), want.timecode);
        break;
    }
    fuzzcheck::where.clear();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzzcheck::input = std::string_view(reinterpret_cast<const char *>(data), size);
    if (size == 0)
        return 0;
    const int room = data[0] % 8;
    QString text(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data + 1, std::size_t(text.size()) * 2);

    // Text for the field as the model keeps it, or a whole timecode as it reads one.
    expectReading("of the text", PastedText::read(text, room), text, room);

    // The same bytes as UTF-8, now and then after blanks enough that the first piece
    // ends among them.
    const qsizetype blanks = (data[0] & 0x60) == 0x60 ? 4096 - 1 - data[0] % 4 : 0;
    const QByteArray bytes =
        QByteArray(blanks, ' ') +
        QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QMimeData offer;
    offer.setData(QStringLiteral("text/plain;charset=utf-8"), bytes);
    expectReading("of UTF-8 bytes", PastedText::read(&offer, room), QString::fromUtf8(bytes), room);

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
    const PastedText whole = PastedText::read(text, text.size());
    if (whole.kind() == PastedText::Kind::Field)
        expectEqual("field text with room for all", whole.fieldText(), all);

    // What it keeps it keeps again, unchanged.
    QString again = edited;
    int againPos = pos;
    validator.validate(again, againPos);
    expectEqual("validated twice", again, edited);
    expectEqual("caret validated twice", std::int64_t(againPos), std::int64_t(pos));
    return 0;
}
