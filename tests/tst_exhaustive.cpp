// SPDX-License-Identifier: GPL-3.0-or-later

// Every offset two-character fields can give, checked against a second
// formulation that shares no code with the arithmetic under test.
#include "exactoffset.h"
#include "timecode.h"

#include <QTest>
#include <charconv>
#include <cstdlib>

using namespace timecode;

namespace {

// The offset of 99:99:99:99 from zero, at 30 frames a second: 10692000 + 178200 + 2970 + 99 =
// 10873269 frames.
constexpr std::int32_t LargestOffset = 99 * 108000 + 99 * 1800 + 99 * 30 + 99;

// Every text of at most two characters that spells a number.
QStringList numberTexts()
{
    // Each digit d gives "d", ".d" and "d." plus ten two-digit texts, so 10 * 13 = 130 in all. A
    // lone "." is left out because it holds no digit.
    QStringList texts;
    for (char d = '0'; d <= '9'; ++d) {
        texts << QString(QChar(d)) << QStringLiteral(".") + QChar(d)
              << QChar(d) + QStringLiteral(".");
        for (char e = '0'; e <= '9'; ++e)
            texts << QString(QChar(d)) + QChar(e);
    }
    return texts;
}

// Reads four consecutive texts as hours, minutes, seconds and frames. In a list of eight, first is
// 0 for the master and 4 for the slave.
TimecodeAddress read(const QStringList &texts, int first)
{
    const auto value = [&](int i) { return ComponentValue(texts[first + i].toStdString()); };
    return {value(0), value(1), value(2), value(3)};
}

} // namespace

class TestExhaustive : public QObject {
    Q_OBJECT
private slots:
    void splitAndTextOfEveryOffset();
    void absoluteOffsetOverEveryPairOfComponents_data();
    void absoluteOffsetOverEveryPairOfComponents();
};

void TestExhaustive::splitAndTextOfEveryOffset()
{
    // An odometer: count frames one at a time, carrying as a clock does.
    int h = 0, m = 0, s = 0, f = 0;
    for (std::int32_t n = 0; n <= LargestOffset; ++n) {
        const OffsetComponents c = SplitFrames(n);
        if (c.hours != h || c.minutes != m || c.seconds != s || c.frames != f)
            QFAIL(qPrintable(QStringLiteral("SplitFrames(%1) = %2:%3:%4:%5, counted %6:%7:%8:%9")
                                 .arg(n)
                                 .arg(c.hours)
                                 .arg(c.minutes)
                                 .arg(c.seconds)
                                 .arg(c.frames)
                                 .arg(h)
                                 .arg(m)
                                 .arg(s)
                                 .arg(f)));
        // to_chars writes no terminating zero, so the returned end pointer marks the text's
        // length. The largest value has 8 digits, well within the 16 characters.
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        if (ComponentText(n) != std::string(digits, end))
            QFAIL(qPrintable(QStringLiteral("ComponentText(%1) = %2")
                                 .arg(n)
                                 .arg(QString::fromStdString(ComponentText(n)))));
        // Hours have no wrap: the last n, 10873269, is counted as 100:40:42:9.
        if (++f == 30) {
            f = 0;
            if (++s == 60) {
                s = 0;
                if (++m == 60) {
                    m = 0;
                    ++h;
                }
            }
        }
    }
}

void TestExhaustive::absoluteOffsetOverEveryPairOfComponents_data()
{
    QTest::addColumn<QStringList>("base");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    // The second base has a different non-zero value in each field, so mixing up two fields
    // changes the result; with zeros alone it could go unnoticed.
    const QStringList bases[] = {{"00", "00", "00", "00", "00", "00", "00", "00"},
                                 {"12", "34", "56", "07", "11", "22", "33", "04"}};
    const char *const names[] = {"MH", "MM", "MS", "MF", "SH", "SM", "SS", "SF"};
    for (const QStringList &base : bases) {
        for (int first = 0; first < 8; ++first) {
            // Starting after first gives each unordered pair once: 28 pairs, 56 rows over both
            // bases.
            for (int second = first + 1; second < 8; ++second) {
                QTest::addRow("%s %s, %s", names[first], names[second], qPrintable(base.join(':')))
                    << base << first << second;
            }
        }
    }
}

// Two components take every text that spells a number, the other six keep their
// base: fractions meet within one address and across master and slave.
void TestExhaustive::absoluteOffsetOverEveryPairOfComponents()
{
    QFETCH(QStringList, base);
    QFETCH(int, first);
    QFETCH(int, second);
    // 130 texts in each of two fields make 16900 combinations for a row.
    const QStringList texts = numberTexts();
    // One working copy serves the whole row. Just the two chosen fields are overwritten, so the
    // other six keep the base without being restored.
    QStringList fields = base;
    for (const QString &a : texts) {
        fields[first] = a;
        for (const QString &b : texts) {
            fields[second] = b;
            // The expected value is 64 bits wide, so the comparison widens the 32-bit result and
            // an overflow there would show as a difference.
            const std::int64_t expected = exact::offset(fields);
            const std::int32_t actual = AbsoluteOffset(read(fields, 0), read(fields, 4));
            if (actual != expected)
                QFAIL(qPrintable(QStringLiteral("%1: %2 frames, expected %3")
                                     .arg(fields.join(':'))
                                     .arg(actual)
                                     .arg(expected)));
        }
    }
}

// No application object is created; the tests use plain values and strings, not widgets or an
// event loop.
QTEST_APPLESS_MAIN(TestExhaustive)
#include "tst_exhaustive.moc"
