// SPDX-License-Identifier: GPL-3.0-or-later

#include "x11hints.h"

#include "atoms.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <iterator>
#include <xcb/xcb.h>
// xcb's XKB header names a field "explicit", which C++ keeps for itself.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wkeyword-macro"
#endif
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

namespace x11hints {

namespace {

// Qt marks a tool window as a utility window transient for the program, which most
// task bars skip; the EWMH state says so outright.
void keepOutOfTaskBar(xcb_connection_t *connection, xcb_window_t window)
{
    const std::vector<xcb_atom_t> interned = atoms::intern(
        connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const xcb_atom_t skip[] = {interned[1], interned[2]};
    // Set on the unmapped window; Qt keeps these when it adds its own states at map.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, interned[0], XCB_ATOM_ATOM, 32,
                        std::uint32_t(std::size(skip)), skip);
    xcb_flush(connection);
}

// Qt tells a held key's repeat from its release only by the press that follows being
// queued already (QXcbKeyboard::handleKeyEvent, Qt 6.4 to 6.11); on a busy machine that
// press comes a moment later, and F9 held on Figure read as let go and pressed again.
// Asked, the X server sends a held key's repeats as presses alone, and its release once.
void repeatsAsPressesAlone(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (!xkb || !xkb->present)
        return;
    constexpr std::uint32_t Detectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    const xcb_xkb_per_client_flags_cookie_t cookie = xcb_xkb_per_client_flags(
        connection, XCB_XKB_ID_USE_CORE_KBD, Detectable, Detectable, 0, 0, 0);
    // The answer tells nothing the program needs: not waiting for it, the start takes no
    // round trip to the server for it.
    xcb_discard_reply(connection, cookie.sequence);
}

// Catches each tool window as its native window is made, before it is first mapped.
class ToolWindowWatcher : public QObject {
public:
    ToolWindowWatcher(xcb_connection_t *connection, QObject *parent)
        : QObject(parent)
        , connection_(connection)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WinIdChange && watched->isWidgetType()) {
            const auto *widget = static_cast<QWidget *>(watched);
            if (widget->windowType() == Qt::Tool && widget->internalWinId())
                keepOutOfTaskBar(connection_, xcb_window_t(widget->internalWinId()));
        }
        return QObject::eventFilter(watched, event);
    }

private:
    xcb_connection_t *connection_;
};

} // namespace

void install()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    repeatsAsPressesAlone(x11->connection());
    qApp->installEventFilter(new ToolWindowWatcher(x11->connection(), qApp));
}

} // namespace x11hints
