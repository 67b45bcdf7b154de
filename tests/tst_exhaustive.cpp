// SPDX-License-Identifier: GPL-3.0-or-later

// Every offset two-character fields can give, checked against a second
// formulation that shares no code with the arithmetic under test.
#include "timecode.h"

#include <QTest>
#include <charconv>
#include <cstdlib>

using namespace timecode;

namespace {

constexpr std::int32_t LargestOffset = 99 * 108000 + 99 * 1800 + 99 * 30 + 99;

// A field text in exact tenths: "7" -> 70, ".5" -> 5, "5." -> 50, "99" -> 990.
// Every text two characters can spell as a number.
struct Text {
    QByteArray text;
    std::int64_t tenths;
};

QList<Text> numberTexts()
{
    QList<Text> texts;
    for (int d = 0; d < 10; ++d) {
        const char c = char('0' + d);
        texts.append({QByteArray(1, c), d * 10});
        texts.append({QByteArray(".") + c, d});
        texts.append({QByteArray(1, c) + ".", d * 10});
        for (int e = 0; e < 10; ++e)
            texts.append({QByteArray(1, c) + char('0' + e), (d * 10 + e) * 10});
    }
    return texts;
}

// |floor(master) - slave| rounded half to even, all in integer tenths of a frame.
std::int64_t offsetInTenths(const std::int64_t (&master)[4], const std::int64_t (&slave)[4])
{
    const std::int64_t weights[] = {108000, 1800, 30, 1};
    std::int64_t m = 0;
    std::int64_t s = 0;
    for (int i = 0; i < 4; ++i) {
        m += master[i] * weights[i];
        s += slave[i] * weights[i];
    }
    const std::int64_t flooredMaster = m / 10 * 10;
    const std::int64_t d = std::llabs(flooredMaster - s);
    std::int64_t whole = d / 10;
    const std::int64_t rest = d % 10;
    if (rest > 5 || (rest == 5 && whole % 2 == 1))
        ++whole;
    return whole;
}

} // namespace

class TestExhaustive : public QObject {
    Q_OBJECT
private slots:
    void splitAndTextOfEveryOffset();
    void absoluteOffsetOverEveryComponentText();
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
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, n).ptr;
        if (ComponentText(n) != std::string(digits, end))
            QFAIL(qPrintable(QStringLiteral("ComponentText(%1) = %2")
                                 .arg(n)
                                 .arg(QString::fromStdString(ComponentText(n)))));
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

void TestExhaustive::absoluteOffsetOverEveryComponentText()
{
    const QList<Text> texts = numberTexts();
    const QByteArray masterBase[] = {"12", "34", "56", "07"};
    const QByteArray slaveBase[] = {"11", "22", "33", "04"};
    qint64 checked = 0;
    for (int mi = 0; mi < 4; ++mi) {
        for (int si = 0; si < 4; ++si) {
            for (const Text &mt : texts) {
                for (const Text &st : texts) {
                    QByteArray masterText[4], slaveText[4];
                    std::int64_t master[4], slave[4];
                    for (int i = 0; i < 4; ++i) {
                        masterText[i] = i == mi ? mt.text : masterBase[i];
                        slaveText[i] = i == si ? st.text : slaveBase[i];
                        master[i] = i == mi ? mt.tenths : masterBase[i].toLongLong() * 10;
                        slave[i] = i == si ? st.tenths : slaveBase[i].toLongLong() * 10;
                    }
                    const auto read = [](const QByteArray(&t)[4]) {
                        return TimecodeAddress{
                            ComponentValue(t[0].toStdString()), ComponentValue(t[1].toStdString()),
                            ComponentValue(t[2].toStdString()), ComponentValue(t[3].toStdString())};
                    };
                    const std::int64_t expected = offsetInTenths(master, slave);
                    const std::int32_t actual = AbsoluteOffset(read(masterText), read(slaveText));
                    if (actual != expected)
                        QFAIL(qPrintable(QStringLiteral("master %1:%2:%3:%4 slave %5:%6:%7:%8: "
                                                        "%9 frames, expected %10")
                                             .arg(masterText[0], masterText[1], masterText[2],
                                                  masterText[3], slaveText[0], slaveText[1],
                                                  slaveText[2], slaveText[3])
                                             .arg(actual)
                                             .arg(expected)));
                    ++checked;
                }
            }
        }
    }
    QCOMPARE(checked, qint64(16) * texts.size() * texts.size());
}

QTEST_APPLESS_MAIN(TestExhaustive)
#include "tst_exhaustive.moc"
