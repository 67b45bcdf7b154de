// SPDX-License-Identifier: GPL-3.0-or-later

#include "secondarywindow.h"

#include <QGuiApplication>
#include <QWindow>

#ifdef TALLYFRAME_HAVE_XCB
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>
#endif

namespace {

// Qt marks a tool window as a utility window transient for the program, which most
// task bars skip; the EWMH state says so outright for those that look no further.
void keepOutOfTaskBar(QWidget *window)
{
#ifdef TALLYFRAME_HAVE_XCB
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const auto atom = [connection](const char *name) {
        const xcb_intern_atom_cookie_t cookie =
            xcb_intern_atom(connection, 0, std::uint16_t(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    const xcb_atom_t skip[] = {atom("_NET_WM_STATE_SKIP_TASKBAR"),
                               atom("_NET_WM_STATE_SKIP_PAGER")};
    // Set on the unmapped window; Qt keeps these when it adds its own states at map.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()),
                        atom("_NET_WM_STATE"), XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(connection);
#else
    (void)window;
#endif
}

} // namespace

SecondaryWindow::SecondaryWindow(Qt::WindowFlags titleBarHints)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | titleBarHints)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt leaves tool windows out of the last-window-closed count unless asked.
    setAttribute(Qt::WA_QuitOnClose);
    keepOutOfTaskBar(this);
}

void SecondaryWindow::setOwner(QWidget *owner)
{
    winId(); // the window system is told with the native window, made here if need be
    windowHandle()->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
}
