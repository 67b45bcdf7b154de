// SPDX-License-Identifier: GPL-3.0-or-later

#include "xsettings.h"

#include "atoms.h"

#include <QGuiApplication>
#include <QtEndian>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <memory>
#include <string>

#include <xcb/xcb.h>

namespace xsettings {

namespace {

// xcb allocates its replies with malloc and leaves them to the caller, so free releases them on
// whichever return is taken.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The property as its manager wrote it, in the byte order its first byte names.
class Reader {
public:
    // A first byte of 1 means most significant byte first; anything else, or empty data, reads as
    // little-endian.
    explicit Reader(const QByteArray &data)
        : data_(data)
        , bigEndian_(!data.isEmpty() && data[0] == 1)
    {
    }

    // The readers below check nothing themselves: ask this first for the bytes they are to take.
    bool has(qsizetype at, qsizetype size) const { return at >= 0 && at + size <= data_.size(); }
    std::uint8_t card8(qsizetype at) const { return std::uint8_t(data_[at]); }
    std::uint16_t card16(qsizetype at) const
    {
        const char *p = data_.constData() + at;
        return bigEndian_ ? qFromBigEndian<std::uint16_t>(p) : qFromLittleEndian<std::uint16_t>(p);
    }
    std::uint32_t card32(qsizetype at) const
    {
        const char *p = data_.constData() + at;
        return bigEndian_ ? qFromBigEndian<std::uint32_t>(p) : qFromLittleEndian<std::uint32_t>(p);
    }
    QByteArrayView bytes(qsizetype at, qsizetype size) const
    {
        return QByteArrayView(data_.constData() + at, size);
    }

private:
    // Held by reference, like the views from bytes(): the array must outlive both.
    const QByteArray &data_;
    bool bigEndian_;
};

// Rounds up to a multiple of four: 5 gives 8, and 8 stays 8.
constexpr qsizetype padded(qsizetype size)
{
    return (size + 3) & ~qsizetype(3);
}

} // namespace

// The XSETTINGS format: byte order, serial and count; then each setting's type,
// name, serial of its last change and value, each part padded to four bytes.
std::optional<std::int32_t> integerIn(const QByteArray &settings, QByteArrayView name)
{
    enum Type : std::uint8_t { Integer = 0, String = 1, Color = 2 };
    const Reader read(settings);
    // The header is 12 bytes, with the count at offset 8 and the first setting right after it.
    if (!read.has(0, 12))
        return std::nullopt;
    const std::uint32_t count = read.card32(8);
    qsizetype at = 12;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!read.has(at, 4))
            return std::nullopt;
        const std::uint8_t type = read.card8(at);
        const qsizetype nameSize = read.card16(at + 2);
        at += 4;
        if (!read.has(at, nameSize))
            return std::nullopt;
        const QByteArrayView settingName = read.bytes(at, nameSize);
        // Steps over the padded name and the four-byte serial to the value. For the 22 characters
        // of "Gtk/CursorBlinkTimeout" that is 24 + 4 = 28 bytes.
        at += padded(nameSize) + 4;
        switch (type) {
        case Integer:
            if (!read.has(at, 4))
                return std::nullopt;
            // Names are compared for integers alone, so a string or colour of the same name is
            // passed over.
            if (settingName == name)
                return std::int32_t(read.card32(at));
            at += 4;
            break;
        case String:
            if (!read.has(at, 4))
                return std::nullopt;
            // A string's value is its length and then its padded bytes: a length of 5 moves on by
            // 4 + 8 = 12.
            at += 4 + padded(qsizetype(read.card32(at)));
            break;
        case Color:
            // A colour is four 16-bit channels. If they run past the end, the check at the top of
            // the next round stops the walk.
            at += 8;
            break;
        default:
            // The size of an unknown type's value is unknown too, so the next setting cannot be
            // found.
            return std::nullopt;
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> integer(QByteArrayView name)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return std::nullopt;
    // The manager of the screen that DISPLAY names, as Qt opens it.
    char *host = nullptr;
    int display = 0;
    int screen = 0;
    // Returns nonzero on success, and only then is there a host to free; on failure screen stays
    // 0.
    if (xcb_parse_display(nullptr, &host, &display, &screen))
        std::free(host);
    const std::vector<xcb_atom_t> interned =
        atoms::intern(connection, {"_XSETTINGS_S" + std::to_string(screen), "_XSETTINGS_SETTINGS"});
    const xcb_atom_t selection = interned[0];
    const xcb_atom_t property = interned[1];
    if (selection == XCB_ATOM_NONE || property == XCB_ATOM_NONE)
        return std::nullopt;
    const Reply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, selection),
                                      nullptr),
        &std::free);
    // The selection's owner is the manager's window, which carries the settings property; no owner
    // means no manager is running.
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return std::nullopt;
    // A manager's settings take a few hundred bytes; 64 KiB is plenty.
    const Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, owner->owner, property, property, 0, 16384),
            nullptr),
        &std::free);
    // A property that does not exist comes back with format 0, so this turns it away along with
    // data not made of bytes.
    if (!reply || reply->format != 8)
        return std::nullopt;
    // Copies the bytes out of the reply, with the length in bytes because the format is 8.
    const QByteArray settings(static_cast<const char *>(xcb_get_property_value(reply.get())),
                              xcb_get_property_value_length(reply.get()));
    return integerIn(settings, name);
}

} // namespace xsettings
