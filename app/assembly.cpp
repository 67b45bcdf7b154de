// SPDX-License-Identifier: GPL-3.0-or-later

#include "assembly.h"

#include "accessibility.h"
#include "caretblink.h"
#include "form1.h"
#include "icons.h"
#include "look.h"
#include "translations.h"
#include "windowopener.h"

#include <QApplication>
#include <QPixmapCache>

#include <algorithm>
#include <malloc.h>

#ifdef TALLYFRAME_X11_HINTS
#include "x11hints.h"
#include "xsettings.h"
#endif

namespace assembly {

namespace {

// How long the caret blinks after the last input: the desktop's own time where its X
// settings give one (in seconds, as GTK reads it), else GNOME's default.
std::chrono::milliseconds caretBlinkTimeout()
{
#ifdef TALLYFRAME_X11_HINTS
    if (const std::optional<std::int32_t> seconds = xsettings::integer("Gtk/CursorBlinkTimeout"))
        return std::chrono::seconds(std::clamp(*seconds, 0, 24 * 60 * 60));
#endif
    return CaretBlink::DefaultTimeout;
}

} // namespace

void setUp()
{
    // glibc takes the size of each large block freed as its new threshold for mapping
    // blocks apart, so after a paste of megabytes every later block of that size comes
    // from the heap, which it then keeps for good. Its default threshold, held fixed,
    // keeps them mapped apart and given back when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // What Fusion draws of a button is kept in the pixmap cache, some 8 KiB a button:
    // the windows open at one time fit many times over, where Qt's 10 MiB would fill
    // with pixmaps drawn once through a long session (Qt 6.4 also keeps the name of
    // every pixmap it drops from the cache).
    QPixmapCache::setCacheLimit(2048);
    // Tied to the launcher: the Wayland app id names the desktop entry, and the class
    // of the X11 WM_CLASS is the entry's StartupWMClass whatever the executable's name.
    QApplication::setApplicationName(QStringLiteral("tallyframe"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallyframe.Tallyframe"));
    translations::install();
    look::apply();
    accessibility::install();
#ifdef TALLYFRAME_X11_HINTS
    x11hints::install();
#endif
    // An idle program then wakes up for nothing, where a blinking caret wakes it and
    // the display server twice a second for good.
    auto *caret = new CaretBlink(CaretBlink::DefaultTimeout, qApp);
    caret->setObjectName(QStringLiteral("CaretBlink"));
    // The desktop's own time costs the X server three round trips: asked from the event
    // loop, they follow the request to map the window instead of holding it up.
    QMetaObject::invokeMethod(
        caret, [caret] { caret->setTimeout(caretBlinkTimeout()); }, Qt::QueuedConnection);
}

std::unique_ptr<Form1> calculator()
{
    auto window = std::make_unique<Form1>();
    // What a title bar shows for a window without an icon of its own: the program's,
    // shared with the calculator rather than decoded again.
    QObject::connect(window.get(), &QWidget::windowIconChanged, &QApplication::setWindowIcon);
    // The icon reaches the window manager as one property holding all its sizes. Given
    // from the event loop, it follows the request to map the window
    // instead of holding it up, and is still there before the first paint.
    QMetaObject::invokeMethod(
        window.get(),
        [target = window.get()] {
            target->setWindowIcon(icons::icon(QStringLiteral("tallyframe")));
        },
        Qt::QueuedConnection);
    new WindowOpener(window.get());
    return window;
}

} // namespace assembly
