// SPDX-License-Identifier: GPL-3.0-or-later

#include "timecode.h"

#include <QTest>
#include <limits>

using namespace timecode;

Q_DECLARE_METATYPE(TimecodeAddress)
Q_DECLARE_METATYPE(OffsetComponents)

namespace {

// The largest frame count of one address that two-character fields can spell.
constexpr std::int32_t LargestAddress =
    99 * FramesPerHour + 99 * FramesPerMinute + 99 * FramesPerSecond + 99;

} // namespace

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
    void componentText_data();
    void componentText();
    void splitFramesRecombinesOverWholeRange();
};

void TestTimecode::absoluteOffset_data()
{
    QTest::addColumn<TimecodeAddress>("master");
    QTest::addColumn<TimecodeAddress>("slave");
    QTest::addColumn<OffsetComponents>("expected");

    QTest::newRow("one frame across the hour")
        << TimecodeAddress{1, 0, 0, 0} << TimecodeAddress{0, 59, 59, 29}
        << OffsetComponents{0, 0, 0, 1};
    QTest::newRow("equal") << TimecodeAddress{12, 34, 56, 7} << TimecodeAddress{12, 34, 56, 7}
                           << OffsetComponents{0, 0, 0, 0};
    QTest::newRow("24 hours, not wrapped")
        << TimecodeAddress{24, 0, 0, 0} << TimecodeAddress{} << OffsetComponents{24, 0, 0, 0};
    QTest::newRow("frames 45 carry into seconds")
        << TimecodeAddress{0, 0, 0, 45} << TimecodeAddress{} << OffsetComponents{0, 0, 1, 15};
    QTest::newRow("minutes 99 carry into hours")
        << TimecodeAddress{0, 99, 0, 0} << TimecodeAddress{} << OffsetComponents{1, 39, 0, 0};
    QTest::newRow("largest address")
        << TimecodeAddress{99, 99, 99, 99} << TimecodeAddress{} << OffsetComponents{100, 40, 42, 9};
    QTest::newRow("slave ahead") << TimecodeAddress{0, 0, 10, 0} << TimecodeAddress{1, 0, 0, 0}
                                 << OffsetComponents{0, 59, 50, 0};
    // Only the master's count is floored: half a master frame is dropped...
    QTest::newRow("fractional master floored")
        << TimecodeAddress{0, 0, 0, 10.5} << TimecodeAddress{0, 0, 0, 3}
        << OffsetComponents{0, 0, 0, 7};
    // ...a slave's tenth of a second (3 frames) counts whole...
    QTest::newRow("fractional slave seconds")
        << TimecodeAddress{} << TimecodeAddress{0, 0, 0.1, 0} << OffsetComponents{0, 0, 0, 3};
    // ...and a quarter frame left over rounds to the nearest.
    QTest::newRow("fractional slave frames")
        << TimecodeAddress{0, 0, 0, 9} << TimecodeAddress{0, 0, 0, 0.25}
        << OffsetComponents{0, 0, 0, 9};
}

void TestTimecode::absoluteOffset()
{
    QFETCH(TimecodeAddress, master);
    QFETCH(TimecodeAddress, slave);
    QFETCH(OffsetComponents, expected);

    const std::int32_t offset = AbsoluteOffset(master, slave);
    QCOMPARE(SplitFrames(offset), expected);
    if (std::floor(FramesOfAddress(slave)) == FramesOfAddress(slave) &&
        std::floor(FramesOfAddress(master)) == FramesOfAddress(master))
        QCOMPARE(AbsoluteOffset(slave, master), offset); // no sign: who is ahead is not told
}

void TestTimecode::halvesRoundToEven_data()
{
    QTest::addColumn<double>("slaveFrames");
    QTest::addColumn<int>("expected");
    QTest::newRow("0.5 -> 0") << 0.5 << 0;
    QTest::newRow("1.5 -> 2") << 1.5 << 2;
    QTest::newRow("2.5 -> 2") << 2.5 << 2;
    QTest::newRow("9.5 -> 10") << 9.5 << 10;
    QTest::newRow("2.4 -> 2") << 2.4 << 2;
    QTest::newRow("2.6 -> 3") << 2.6 << 3;
}

void TestTimecode::halvesRoundToEven()
{
    QFETCH(double, slaveFrames);
    QFETCH(int, expected);
    QCOMPARE(AbsoluteOffset({}, {0, 0, 0, slaveFrames}), expected);
}

void TestTimecode::offsetOutsideIntRangeSaturates()
{
    const TimecodeAddress huge{1e12, 0, 0, 0};
    QCOMPARE(AbsoluteOffset(huge, {}), std::numeric_limits<std::int32_t>::max());
    QCOMPARE(AbsoluteOffset({}, huge), std::numeric_limits<std::int32_t>::max());
}

void TestTimecode::componentValue_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("zeros") << QByteArray("00") << 0.0;
    QTest::newRow("leading zero") << QByteArray("05") << 5.0;
    QTest::newRow("single digit") << QByteArray("5") << 5.0;
    QTest::newRow("two digits") << QByteArray("99") << 99.0;
    QTest::newRow("fraction") << QByteArray(".5") << 0.5;
    QTest::newRow("trailing point") << QByteArray("5.") << 5.0;
    QTest::newRow("empty") << QByteArray("") << 0.0;
    QTest::newRow("point alone") << QByteArray(".") << 0.0;
    QTest::newRow("letters") << QByteArray("ab") << 0.0;
    QTest::newRow("digit and letter") << QByteArray("1a") << 0.0;
    QTest::newRow("sign") << QByteArray("-5") << 0.0;
    QTest::newRow("space") << QByteArray(" 5") << 0.0;
    QTest::newRow("two points") << QByteArray("1.2.") << 0.0;
    QTest::newRow("arabic-indic three") << QByteArray("\xD9\xA3") << 0.0;
    QTest::newRow("fullwidth five") << QByteArray("\xEF\xBC\x95") << 0.0;
}

void TestTimecode::componentValue()
{
    QFETCH(QByteArray, text);
    QFETCH(double, value);
    QCOMPARE(ComponentValue(text.toStdString()), value);
    // Every text here that spells no number is one that reads as 0 without being "0".
    QCOMPARE(SpellsNumber(text.toStdString()), value != 0.0 || text == "00");
}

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

void TestTimecode::splitFramesRecombinesOverWholeRange()
{
    for (std::int32_t n = 0; n <= LargestAddress; ++n) {
        const OffsetComponents c = SplitFrames(n);
        const bool inRange = c.minutes >= 0 && c.minutes < 60 && c.seconds >= 0 && c.seconds < 60 &&
                             c.frames >= 0 && c.frames < FramesPerSecond && c.hours >= 0;
        const std::int32_t back = c.hours * FramesPerHour + c.minutes * FramesPerMinute +
                                  c.seconds * FramesPerSecond + c.frames;
        if (!inRange || back != n)
            QFAIL(qPrintable(QStringLiteral("SplitFrames(%1) gives %2:%3:%4:%5")
                                 .arg(n)
                                 .arg(c.hours)
                                 .arg(c.minutes)
                                 .arg(c.seconds)
                                 .arg(c.frames)));
    }
}

QTEST_APPLESS_MAIN(TestTimecode)
#include "tst_timecode.moc"
