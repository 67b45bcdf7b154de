// SPDX-License-Identifier: GPL-3.0-or-later

#include "xsettings.h"

#include <QTest>
#include <QtEndian>

using Setting = std::optional<std::int32_t>;
// Builds _XSETTINGS_SETTINGS properties byte by byte and checks which integer xsettings::integerIn
// finds in them under one name. Settings appends each entry to a body, counting as it goes, and
// bytes() puts the 12-byte header in front. The rows of integerIn_data pair a property, whole or
// damaged, with the expected result, where an empty optional means nothing is to be found.
Q_DECLARE_METATYPE(Setting)

namespace {

// An _XSETTINGS_SETTINGS property as a settings manager writes it, in either byte order.
class Settings {
public:
    explicit Settings(bool bigEndian)
        : bigEndian_(bigEndian)
    {
    }

    Settings &integer(const QByteArray &name, std::int32_t value)
    {
        head(0, name);
        card32(std::uint32_t(value));
        return *this;
    }
    Settings &string(const QByteArray &name, const QByteArray &value)
    {
        head(1, name);
        card32(std::uint32_t(value.size()));
        padded(value);
        return *this;
    }
    Settings &color(const QByteArray &name)
    {
        head(2, name);
        // Four 16-bit channels make 8 bytes, a multiple of four, so no padding follows.
        body_.append(8, '\x7f');
        return *this;
    }
    QByteArray bytes() const
    {
        QByteArray whole(1, bigEndian_ ? '\1' : '\0');
        whole.append(3, '\0');
        // The header is joined on last because the count is complete only now.
        whole += number(7) + number(count_) + body_;
        return whole;
    }

private:
    QByteArray number(std::uint32_t value) const
    {
        QByteArray bytes(4, '\0');
        if (bigEndian_)
            qToBigEndian(value, bytes.data());
        else
            qToLittleEndian(value, bytes.data());
        return bytes;
    }
    void card32(std::uint32_t value) { body_ += number(value); }
    void padded(const QByteArray &bytes)
    {
        body_ += bytes;
        // The outer remainder leaves a full length unpadded: 13 bytes gain 3, while 16 gain 0 and
        // not 4.
        body_.append((4 - bytes.size() % 4) % 4, '\0');
    }
    void head(char type, const QByteArray &name)
    {
        body_ += type;
        body_ += '\0';
        QByteArray length(2, '\0');
        if (bigEndian_)
            qToBigEndian(std::uint16_t(name.size()), length.data());
        else
            qToLittleEndian(std::uint16_t(name.size()), length.data());
        body_ += length;
        padded(name);
        card32(3); // the serial of its last change
        ++count_;
    }

    bool bigEndian_;
    std::uint32_t count_ = 0;
    QByteArray body_;
};

const QByteArray Timeout = "Gtk/CursorBlinkTimeout";

QByteArray desktopSettings(bool bigEndian)
{
    // Timeout stands behind a string, a colour and another integer, so a reader reaches it only by
    // stepping over each by its right size.
    return Settings(bigEndian)
        .string("Net/ThemeName", "Adwaita")
        .color("Gtk/Colour")
        .integer("Net/CursorBlinkTime", 1200)
        .integer(Timeout, 7)
        .integer("Xft/DPI", 98304)
        .bytes();
}

} // namespace

class TestXSettings : public QObject {
    Q_OBJECT
private slots:
    void integerIn_data();
    void integerIn();
};

void TestXSettings::integerIn_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<Setting>("timeout");

    QTest::newRow("little-endian, among strings, colours and integers")
        << desktopSettings(false) << Setting(7);
    QTest::newRow("big-endian") << desktopSettings(true) << Setting(7);
    QTest::newRow("negative") << Settings(false).integer(Timeout, -1).bytes() << Setting(-1);
    // One character longer, yet both names fill 24 bytes once padded: only the length field and
    // the X tell them apart.
    QTest::newRow("none of that name")
        << Settings(false).integer("Gtk/CursorBlinkTimeoutX", 7).bytes() << Setting();
    QTest::newRow("a string of that name")
        << Settings(false).string(Timeout, "7").bytes() << Setting();
    QTest::newRow("empty") << QByteArray() << Setting();
    // A manager's property cut short, or lying about its lengths, is read no further.
    const QByteArray timeoutLast =
        Settings(false).string("Net/ThemeName", "Adwaita").integer(Timeout, 7).bytes();
    QTest::newRow("last, whole") << timeoutLast << Setting(7);
    QTest::newRow("cut off in the value") << timeoutLast.chopped(2) << Setting();
    QByteArray longString = timeoutLast;
    // Header 12, type to name length 4, the 13-byte name padded to 16, serial 4: byte 39 is the
    // top byte of the little-endian length, which goes from 7 to 0x7f000007.
    longString[12 + 4 + 16 + 4 + 3] = 0x7f; // the string claims some 2 GiB
    QTest::newRow("a string longer than the property") << longString << Setting();
    const QByteArray whole = desktopSettings(false);
    QByteArray unknownType = whole;
    // Byte 12 is the first setting's type. An unknown type leaves the size of its value unknown,
    // so the timeout behind it cannot be reached.
    unknownType[12] = 9;
    QTest::newRow("a type no manager writes") << unknownType << Setting();
}

void TestXSettings::integerIn()
{
    QFETCH(QByteArray, settings);
    QFETCH(Setting, timeout);
    QCOMPARE(xsettings::integerIn(settings, Timeout), timeout);
}

QTEST_APPLESS_MAIN(TestXSettings)
#include "tst_xsettings.moc"
