// SPDX-License-Identifier: GPL-3.0-or-later

#include "timecode.h"

#include <QTest>
#include <algorithm>
#include <limits>

using namespace timecode;

// QTest::addColumn and QFETCH keep these types in the table through QMetaType. The macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(TimecodeAddress)
Q_DECLARE_METATYPE(OffsetComponents)

class TestTimecode : public QObject {
    Q_OBJECT
private slots:
    void absoluteOffset_data();
    void absoluteOffset();
    void halvesRoundToEven_data();
    void halvesRoundToEven();
    void offsetOutsideIntRangeSaturates();
    void componentValue_data();
    void componentValue();
    void componentValueHeld_data();
    void componentValueHeld();
    void componentText_data();
    void componentText();
    void pastedTenths_data();
    void pastedTenths();
};

// Fields run hours, minutes, seconds, frames, at 30 frames a second. Each row gives two addresses
// and the split of their distance.
void TestTimecode::absoluteOffset_data()
{
    QTest::addColumn<TimecodeAddress>("master");
    QTest::addColumn<TimecodeAddress>("slave");
    QTest::addColumn<OffsetComponents>("expected");

    // 1:00:00:00 is 108000 frames and 0:59:59:29 is 107999, so one frame is left although every
    // field differs.
    QTest::newRow("one frame across the hour")
        << TimecodeAddress{1, 0, 0, 0} << TimecodeAddress{0, 59, 59, 29}
        << OffsetComponents{0, 0, 0, 1};
    QTest::newRow("equal") << TimecodeAddress{12, 34, 56, 7} << TimecodeAddress{12, 34, 56, 7}
                           << OffsetComponents{0, 0, 0, 0};
    // A full day stays 24 hours and is not reduced to 0.
    QTest::newRow("24 hours, not wrapped")
        << TimecodeAddress{24, 0, 0, 0} << TimecodeAddress{} << OffsetComponents{24, 0, 0, 0};
    // A field may exceed its usual range on the way in; 45 frames are 30 + 15, so one second and
    // 15 frames come out.
    QTest::newRow("frames 45 carry into seconds")
        << TimecodeAddress{0, 0, 0, 45} << TimecodeAddress{} << OffsetComponents{0, 0, 1, 15};
    QTest::newRow("minutes 99 carry into hours")
        << TimecodeAddress{0, 99, 0, 0} << TimecodeAddress{} << OffsetComponents{1, 39, 0, 0};
    // The carries run through every field: 99 frames are 3 s 9, then 102 s are 1 min 42, 100 min
    // are 1 h 40, and the hours reach 100.
    QTest::newRow("largest address")
        << TimecodeAddress{99, 99, 99, 99} << TimecodeAddress{} << OffsetComponents{100, 40, 42, 9};
    QTest::newRow("slave ahead") << TimecodeAddress{0, 0, 10, 0} << TimecodeAddress{1, 0, 0, 0}
                                 << OffsetComponents{0, 59, 50, 0};
    // Only the master's count is floored: half a master frame is dropped...
    QTest::newRow("fractional master floored")
        << TimecodeAddress{0, 0, 0, Component::fromTenths(105)} << TimecodeAddress{0, 0, 0, 3}
        << OffsetComponents{0, 0, 0, 7};
    // ...a slave's tenth of a second (3 frames) counts whole...
    QTest::newRow("fractional slave seconds")
        << TimecodeAddress{} << TimecodeAddress{0, 0, Component::fromTenths(1), 0}
        << OffsetComponents{0, 0, 0, 3};
    // ...and three tenths of a frame left over round to the nearest.
    QTest::newRow("fractional slave frames")
        << TimecodeAddress{0, 0, 0, 9} << TimecodeAddress{0, 0, 0, Component::fromTenths(3)}
        << OffsetComponents{0, 0, 0, 9};
}

// Splits the offset back into fields to compare it, so each row tests AbsoluteOffset and
// SplitFrames together.
void TestTimecode::absoluteOffset()
{
    QFETCH(TimecodeAddress, master);
    QFETCH(TimecodeAddress, slave);
    QFETCH(OffsetComponents, expected);

    const std::int32_t offset = AbsoluteOffset(master, slave);
    QCOMPARE(SplitFrames(offset), expected);
    // FramesOfAddress counts tenths of a frame, so this picks addresses of whole frames. Only
    // there must swapping give the same offset, since the floor applies to the master alone:
    // master 10.5 and slave 3 give 10 - 3 = 7, but swapped 7.5, which rounds to 8.
    if (FramesOfAddress(slave) % 10 == 0 && FramesOfAddress(master) % 10 == 0)
        QCOMPARE(AbsoluteOffset(slave, master), offset); // no sign: who is ahead is not told
}

// 1.5 going up and 2.5 going down tell this rounding from plain truncation and from rounding every
// half up. The 2.4 and 2.6 rows show that other fractions go to the nearest frame.
void TestTimecode::halvesRoundToEven_data()
{
    QTest::addColumn<int>("slaveTenths");
    QTest::addColumn<int>("expected");
    QTest::newRow("0.5 -> 0") << 5 << 0;
    QTest::newRow("1.5 -> 2") << 15 << 2;
    QTest::newRow("2.5 -> 2") << 25 << 2;
    QTest::newRow("9.5 -> 10") << 95 << 10;
    QTest::newRow("2.4 -> 2") << 24 << 2;
    QTest::newRow("2.6 -> 3") << 26 << 3;
}

// With a zero address on the other side, the offset is the given frames alone. 95 tenths give 10
// as the slave but 95 / 10 = 9 as the master; integer division is the floor here, as no row is
// negative.
void TestTimecode::halvesRoundToEven()
{
    QFETCH(int, slaveTenths);
    QFETCH(int, expected);
    QCOMPARE(AbsoluteOffset({}, {0, 0, 0, Component::fromTenths(slaveTenths)}), expected);
    // The master's count is floored first, so its half frame is dropped, never rounded.
    QCOMPARE(AbsoluteOffset({0, 0, 0, Component::fromTenths(slaveTenths)}, {}), slaveTenths / 10);
}

// 10^12 hours are 1.08 * 10^17 frames, far past an int32 but within 64 bits even in tenths. The
// offset has no sign, so both directions end at the maximum and neither at the minimum.
void TestTimecode::offsetOutsideIntRangeSaturates()
{
    const TimecodeAddress huge{1'000'000'000'000, 0, 0, 0};
    QCOMPARE(AbsoluteOffset(huge, {}), std::numeric_limits<std::int32_t>::max());
    QCOMPARE(AbsoluteOffset({}, huge), std::numeric_limits<std::int32_t>::max());
}

// Values are in tenths, so "05" is 50. Digits after the first decimal are cut, not rounded:
// "12.39" is 123. A text that is not a number throughout reads as 0, with nothing taken from its
// valid start, as "1a" shows. Only ASCII digits count.
void TestTimecode::componentValue_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("tenths");
    QTest::newRow("zeros") << QByteArray("00") << 0;
    QTest::newRow("leading zero") << QByteArray("05") << 50;
    QTest::newRow("single digit") << QByteArray("5") << 50;
    QTest::newRow("two digits") << QByteArray("99") << 990;
    QTest::newRow("fraction") << QByteArray(".3") << 3;
    QTest::newRow("trailing point") << QByteArray("5.") << 50;
    QTest::newRow("longer, as no field holds") << QByteArray("12.39") << 123;
    QTest::newRow("empty") << QByteArray("") << 0;
    QTest::newRow("point alone") << QByteArray(".") << 0;
    QTest::newRow("letters") << QByteArray("ab") << 0;
    QTest::newRow("digit and letter") << QByteArray("1a") << 0;
    QTest::newRow("sign") << QByteArray("-5") << 0;
    QTest::newRow("space") << QByteArray(" 5") << 0;
    QTest::newRow("two points") << QByteArray("1.2.") << 0;
    QTest::newRow("arabic-indic three") << QByteArray("\xD9\xA3") << 0;
    QTest::newRow("fullwidth five") << QByteArray("\xEF\xBC\x95") << 0;
}

// Reading 0 is ambiguous, so SpellsNumber is checked on the same text. The second check expects a
// number only where the value is not 0 or the text is "00"; a new row spelling zero in another way
// needs that condition changed.
void TestTimecode::componentValue()
{
    QFETCH(QByteArray, text);
    QFETCH(int, tenths);
    QCOMPARE(ComponentValue(text.toStdString()).tenths(), tenths);
    // Every text here that spells no number is one that reads as 0 without being "0".
    QCOMPARE(SpellsNumber(text.toStdString()), tenths != 0 || text == "00");
}

// The rows close in on the limit from both sides: 999999999999.9 is 10^13 - 1 tenths, the last
// value kept as it is, and one tenth past 10^12 is already held.
void TestTimecode::componentValueHeld_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("tenths");
    constexpr qint64 held = 10'000'000'000'000; // 10^12, in tenths
    QTest::newRow("12 digits") << QByteArray("999999999999") << held - 10;
    QTest::newRow("12 digits and a tenth") << QByteArray("999999999999.9") << held - 1;
    QTest::newRow("10^12") << QByteArray("1000000000000") << held;
    QTest::newRow("a tenth past 10^12") << QByteArray("1000000000000.1") << held;
    QTest::newRow("13 digits") << QByteArray("9999999999999") << held;
    QTest::newRow("13 digits and a tenth") << QByteArray("9999999999999.9") << held;
    QTest::newRow("14 digits") << QByteArray("10000000000000") << held;
    QTest::newRow("17 digits") << QByteArray("99999999999999999") << held;
    // More digits than a 64-bit integer can take, so a reader that added them all up before
    // limiting the value would overflow.
    QTest::newRow("40 digits") << QByteArray(40, '9') << held;
    // Length alone must not trigger the limit: the 30 zeros add nothing and 5.5 stays 55 tenths.
    QTest::newRow("leading zeros") << QByteArray(30, '0') + "5.5" << qint64(55);
}

// What the header promises: numbers beyond 10^12 held there, whatever their length,
// so that no address of held components overflows.
void TestTimecode::componentValueHeld()
{
    QFETCH(QByteArray, text);
    QFETCH(qint64, tenths);
    const Component value = ComponentValue(text.toStdString());
    QCOMPARE(value.tenths(), tenths);
    // The same value in all four fields gives the largest address that parsed text can make.
    const TimecodeAddress address{value, value, value, value};
    // The sum is 108000 + 1800 + 30 + 1 = 109831, so the held value gives about 1.1 * 10^18
    // tenths, below the 9.2 * 10^18 that a qint64 can hold.
    const qint64 frameTenths = tenths * (FramesPerHour + FramesPerMinute + FramesPerSecond + 1);
    QCOMPARE(FramesOfAddress(address), frameTenths);
    const qint64 frames = frameTenths / 10; // the master's count, floored
    // Held values end at the int32 maximum. The row of 5.5 stays below it: 55 * 109831 = 6040705
    // tenths, floored to 604070 frames.
    QCOMPARE(AbsoluteOffset(address, {}),
             std::min<qint64>(frames, std::numeric_limits<std::int32_t>::max()));
}

// No padding and no cut to two digits; an offset can have 100 hours, as the largest address above
// shows.
void TestTimecode::componentText_data()
{
    QTest::addColumn<int>("component");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << 0 << QByteArray("0");
    QTest::newRow("single digit, no padding") << 7 << QByteArray("7");
    QTest::newRow("two digits") << 12 << QByteArray("12");
    QTest::newRow("three digits") << 100 << QByteArray("100");
}

void TestTimecode::componentText()
{
    QFETCH(int, component);
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(ComponentText(component)), text);
}

// The fractions must add up exactly for a half to be a half. If .3 minutes came out a little over
// 540 frames, 540.5 would round to 541 instead of 540, which is 18 seconds.
void TestTimecode::pastedTenths_data()
{
    QTest::addColumn<QByteArrayList>("slave");
    QTest::addColumn<OffsetComponents>("expected");
    // 540.5, 18.5 and 32400.5 frames: exact halves, which go to the even neighbour.
    QTest::newRow("minutes .3, frames .5")
        << QByteArrayList{"00", ".3", "00", ".5"} << OffsetComponents{0, 0, 18, 0};
    QTest::newRow("seconds .6, frames .5")
        << QByteArrayList{"00", "00", ".6", ".5"} << OffsetComponents{0, 0, 0, 18};
    QTest::newRow("hours .3, frames .5")
        << QByteArrayList{".3", "00", "00", ".5"} << OffsetComponents{0, 18, 0, 0};
    // 21 + 0.5 frames, the one row here whose even neighbour lies above, so always rounding down
    // would fail it.
    QTest::newRow("seconds .7, frames .5")
        << QByteArrayList{"00", "00", ".7", ".5"} << OffsetComponents{0, 0, 0, 22};
}

// Goes the whole way from text to fields: parse, offset, split. The master is zero, so the result
// is the slave's own count, rounded once at the end.
void TestTimecode::pastedTenths()
{
    QFETCH(QByteArrayList, slave);
    QFETCH(OffsetComponents, expected);
    // The list is in the order of the address: hours, minutes, seconds, frames.
    const auto value = [&](int i) { return ComponentValue(slave[i].toStdString()); };
    const TimecodeAddress address{value(0), value(1), value(2), value(3)};
    QCOMPARE(SplitFrames(AbsoluteOffset({}, address)), expected);
}

// Runs without an application object, as nothing here needs an event loop or a window.
QTEST_APPLESS_MAIN(TestTimecode)
#include "tst_timecode.moc"
