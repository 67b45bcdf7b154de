// SPDX-License-Identifier: GPL-3.0-or-later

// Whole addresses as one text: which texts are one, and the text an address gives.
#include "wholetimecode.h"

#include <QTest>

using namespace timecode;

// Lets the test tables hold TimecodeFields in a column and QFETCH read it back.
Q_DECLARE_METATYPE(TimecodeFields)

namespace {

// Turns a parse result into one text, so that a row needs a single expected value and a failure
// prints readable components. No result becomes \"no timecode\", which four components joined by
// spaces cannot be mistaken for in these rows.
QByteArray shown(const std::optional<TimecodeFields> &fields)
{
    if (!fields)
        return "no timecode";
    return QByteArray::fromStdString((*fields)[0] + ' ' + (*fields)[1] + ' ' + (*fields)[2] + ' ' +
                                     (*fields)[3]);
}

} // namespace

// Checks the text functions without any window. ParseTimecode reads a text into four components,
// TimecodeText writes components out whatever they hold, AddressText does so only for what can be
// read back, and IsOversizedTimecode picks out texts that fail to parse only because a component
// is too long. Besides the tables for each function, two tests send the written text through
// ParseTimecode again and compare the numbers.
class TestWholeTimecode : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
    void text_data();
    void text();
    void textOfAWholeTimecodeReadsBackTheSame_data();
    void textOfAWholeTimecodeReadsBackTheSame();
    void oversized_data();
    void oversized();
    void addressText_data();
    void addressText();
};

void TestWholeTimecode::parse_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected"); // the four components, or "no timecode"

    const QByteArray none = "no timecode";
    QTest::newRow("two digits each") << QByteArray("01:02:03:04") << QByteArray("01 02 03 04");
    QTest::newRow("one digit each") << QByteArray("1:2:3:4") << QByteArray("01 02 03 04");
    QTest::newRow("mixed widths") << QByteArray("12:3:45:6") << QByteArray("12 03 45 06");
    QTest::newRow("drop-frame semicolon, read as it stands")
        << QByteArray("01:02:03;04") << QByteArray("01 02 03 04");
    QTest::newRow("semicolons throughout")
        << QByteArray("01;02;03;04") << QByteArray("01 02 03 04");
    QTest::newRow("eight digits") << QByteArray("01020304") << QByteArray("01 02 03 04");
    // Parsing looks at the form and not at the ranges, so 99 minutes comes through unchanged.
    // Rejecting it here would keep an over-limit paste from filling the fields and being warned
    // about.
    QTest::newRow("over every limit kept")
        << QByteArray("99:99:99:99") << QByteArray("99 99 99 99");
    QTest::newRow("spaces around") << QByteArray("  01:02:03:04 ") << QByteArray("01 02 03 04");
    QTest::newRow("a line of a text file")
        << QByteArray("01:02:03:04\r\n") << QByteArray("01 02 03 04");
    QTest::newRow("tab before eight digits")
        << QByteArray("\t01020304") << QByteArray("01 02 03 04");

    QTest::newRow("empty") << QByteArray("") << none;
    QTest::newRow("only spaces") << QByteArray("   ") << none;
    QTest::newRow("two digits") << QByteArray("12") << none;
    QTest::newRow("three groups") << QByteArray("01:02:03") << none;
    QTest::newRow("five groups") << QByteArray("01:02:03:04:05") << none;
    QTest::newRow("three-digit hours") << QByteArray("100:40:42:09") << none;
    QTest::newRow("empty group") << QByteArray("01::03:04") << none;
    QTest::newRow("trailing separator") << QByteArray("01:02:03:04:") << none;
    QTest::newRow("leading separator") << QByteArray(":01:02:03:04") << none;
    QTest::newRow("period separator") << QByteArray("01:02:03.04") << none;
    QTest::newRow("comma separator") << QByteArray("01,02,03,04") << none;
    // Whitespace is dropped at the two ends only. Inside the text a single space is enough to
    // refuse it.
    QTest::newRow("space inside") << QByteArray("01: 02:03:04") << none;
    QTest::newRow("sign") << QByteArray("-01:02:03:04") << none;
    QTest::newRow("letter in a group") << QByteArray("01:0a:03:04") << none;
    // Without separators there must be exactly eight digits. With seven or nine there is no
    // telling where one component ends and the next begins.
    QTest::newRow("seven digits") << QByteArray("0102030") << none;
    QTest::newRow("nine digits") << QByteArray("010203040") << none;
    QTest::newRow("eight with a letter") << QByteArray("0102030x") << none;
    QTest::newRow("text after") << QByteArray("01:02:03:04 TC") << none;
    QTest::newRow("two timecodes") << QByteArray("01:02:03:04 05:06:07:08") << none;
    // Only ASCII digits count. The first character here is a digit to Unicode, but it is three
    // bytes in UTF-8 and none of them is an ASCII digit.
    QTest::newRow("fullwidth digits") << QByteArray("\xEF\xBC\x91:2:3:4") << none;
    // The length is given because the text would otherwise end at the NUL and the row would test
    // just \"01:02\".
    QTest::newRow("NUL inside") << QByteArray("01:02\0:03:04", 12) << none;
}

void TestWholeTimecode::parse()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    // The view is built with the size for the same reason: a view made from the pointer alone
    // would stop at the first NUL.
    QCOMPARE(shown(ParseTimecode(std::string_view(text.constData(), text.size()))), expected);
}

void TestWholeTimecode::text_data()
{
    QTest::addColumn<TimecodeFields>("components");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("an offset") << TimecodeFields{"0", "31", "34", "22"}
                               << QByteArray("00:31:34:22");
    // A component longer than two digits is neither cut nor refused, since an offset can pass 99
    // hours. Just the lone \"9\" gets a zero.
    QTest::newRow("an offset of 100 hours")
        << TimecodeFields{"100", "40", "42", "9"} << QByteArray("100:40:42:09");
    QTest::newRow("nothing figured yet")
        << TimecodeFields{"00", "00", "00", "00"} << QByteArray("00:00:00:00");
    QTest::newRow("an address") << TimecodeFields{"01", "30", "15", "12"}
                                << QByteArray("01:30:15:12");
    QTest::newRow("one digit gives two")
        << TimecodeFields{"1", "2", "3", "4"} << QByteArray("01:02:03:04");
    QTest::newRow("empty gives 00")
        << TimecodeFields{"", "12", "", "5"} << QByteArray("00:12:00:05");
    // The zero is added to digits only: \"x\" and \".\" are one character long, like \"9\", but
    // stay as they are.
    QTest::newRow("no number stands as it is")
        << TimecodeFields{"7x", "x", ".", ".5"} << QByteArray("7x:x:.:.5");
    QTest::newRow("over the limits stands")
        << TimecodeFields{"99", "75", "60", "45"} << QByteArray("99:75:60:45");
}

void TestWholeTimecode::text()
{
    QFETCH(TimecodeFields, components);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(TimecodeText(components)), expected);
}

// What a field of two digits at most gives is read back as the same address.
void TestWholeTimecode::textOfAWholeTimecodeReadsBackTheSame_data()
{
    QTest::addColumn<TimecodeFields>("components");
    QTest::newRow("zeros") << TimecodeFields{"00", "00", "00", "00"};
    QTest::newRow("single digits") << TimecodeFields{"0", "31", "4", "9"};
    QTest::newRow("empty fields") << TimecodeFields{"", "", "", ""};
    QTest::newRow("over the limits") << TimecodeFields{"99", "99", "99", "99"};
}

void TestWholeTimecode::textOfAWholeTimecodeReadsBackTheSame()
{
    QFETCH(TimecodeFields, components);
    const std::optional<TimecodeFields> back = ParseTimecode(TimecodeText(components));
    // Checked before the loop, which reads the components through the optional.
    QVERIFY(back);
    // Compared as numbers because the text may gain a zero: \"4\" comes back as \"04\". An empty
    // component counts as 0 and is kept from std::stoi, which throws on an empty string.
    for (std::size_t i = 0; i < components.size(); ++i)
        QCOMPARE(std::stoi((*back)[i]), components[i].empty() ? 0 : std::stoi(components[i]));
}

// Written as a whole timecode, but with more digits in a component than a field holds.
void TestWholeTimecode::oversized_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("oversized");

    QTest::newRow("an offset of 100 hours") << QByteArray("100:40:42:09") << true;
    // There is no upper bound on the digits, so the check cannot rest on the component fitting
    // into an int.
    QTest::newRow("hours of many digits") << QByteArray("123456789:0:0:0") << true;
    QTest::newRow("three-digit minutes") << QByteArray("01:100:02:03") << true;
    QTest::newRow("three-digit frames, drop-frame") << QByteArray("01:02:03;100") << true;
    QTest::newRow("whitespace around") << QByteArray(" 100:40:42:09\r\n") << true;

    // Size means the number of digits and not the value: 99 hours is over an address's limit but
    // has two digits, so it is not oversized.
    QTest::newRow("fits an address") << QByteArray("99:59:59:29") << false;
    QTest::newRow("eight digits") << QByteArray("01020304") << false;
    // Digits without separators have no single component that could be too long, so this text is
    // neither a timecode nor an oversized one.
    QTest::newRow("nine digits") << QByteArray("100404209") << false;
    QTest::newRow("three groups") << QByteArray("100:40:42") << false;
    QTest::newRow("five groups") << QByteArray("100:40:42:09:01") << false;
    QTest::newRow("empty group") << QByteArray("100::42:09") << false;
    QTest::newRow("space inside") << QByteArray("100: 40:42:09") << false;
    QTest::newRow("text after") << QByteArray("100:40:42:09 TC") << false;
    QTest::newRow("sign") << QByteArray("-100:40:42:09") << false;
    QTest::newRow("empty") << QByteArray("") << false;
}

void TestWholeTimecode::oversized()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, oversized);
    const std::string_view view(text.constData(), text.size());
    QCOMPARE(IsOversizedTimecode(view), oversized);
    // Checked in one direction only. The rows that are not oversized include both a text that
    // parses, \"01020304\", and texts that do not, such as \"100:40:42\", so nothing follows for
    // them.
    if (oversized)
        QVERIFY(!ParseTimecode(view)); // never both
}

void TestWholeTimecode::addressText_data()
{
    QTest::addColumn<TimecodeFields>("components");
    // A missing result is written as \"none\", which keeps it apart from any text the function
    // gives in these rows.
    QTest::addColumn<QByteArray>("expected"); // or "none"

    QTest::newRow("typed") << TimecodeFields{"01", "30", "15", "12"} << QByteArray("01:30:15:12");
    QTest::newRow("one digit and empty")
        << TimecodeFields{"1", "", "3", ""} << QByteArray("01:00:03:00");
    // Being over a limit is no reason to give nothing, because parsing accepts such values too.
    QTest::newRow("over the limits")
        << TimecodeFields{"99", "75", "60", "45"} << QByteArray("99:75:60:45");
    QTest::newRow("a point") << TimecodeFields{"00", ".5", "00", "00"} << QByteArray("none");
    QTest::newRow("a letter") << TimecodeFields{"02", "03", "04", "7x"} << QByteArray("none");
    QTest::newRow("a sign") << TimecodeFields{"-9", "00", "00", "00"} << QByteArray("none");
    // TimecodeText writes these hours out in full, but as an address the text could not be parsed
    // again, so there is none.
    QTest::newRow("three digits") << TimecodeFields{"100", "40", "42", "09"} << QByteArray("none");
    // This digit takes two bytes in UTF-8, so a check on length alone would let it through. The
    // bytes themselves have to be ASCII digits.
    QTest::newRow("a digit of another script")
        << TimecodeFields{"\xD9\xA3", "00", "00", "00"} << QByteArray("none");
}

// What Copy Address gives is what the program's own paste takes back as the same
// address, or nothing.
void TestWholeTimecode::addressText()
{
    QFETCH(TimecodeFields, components);
    QFETCH(QByteArray, expected);
    const std::optional<std::string> text = AddressText(components);
    QCOMPARE(text ? QByteArray::fromStdString(*text) : QByteArray("none"), expected);
    // Rows without a text are finished here, as the comparison above has already confirmed that
    // \"none\" was expected. The rest must survive being read back.
    if (!text)
        return;
    const std::optional<TimecodeFields> back = ParseTimecode(*text);
    QVERIFY(back);
    for (std::size_t i = 0; i < components.size(); ++i)
        QCOMPARE(std::stoi((*back)[i]), components[i].empty() ? 0 : std::stoi(components[i]));
}

QTEST_MAIN(TestWholeTimecode)
#include "tst_wholetimecode.moc"
