// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility.h"
#include "displayguard.h"
#include "form1.h"
#include "look.h"
#include "windowopener.h"

#include <QApplication>
#include <QPixmapCache>

#include <malloc.h>

int main(int argc, char *argv[])
{
    // A GTK platform theme would otherwise start GTK's own accessibility bridge too,
    // and a screen reader would find a second, empty "tallyframe" beside this one.
    qputenv("NO_AT_BRIDGE", "1");
    // glibc takes the size of each large block freed as its new threshold for mapping
    // blocks apart, so after a paste of megabytes every later block of that size comes
    // from the heap, which it then keeps for good. Its default threshold, held fixed,
    // keeps them mapped apart and given back when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    DisplayGuard display;
    QApplication app(argc, argv);
    display.opened();
    // Fusion keeps the pixmaps of the buttons it draws under their palette's key, which
    // is new for each button of every message box and window opened: at Qt's 10 MiB
    // the cache grows that much through a long session. A button's pixmap takes some
    // 8 KiB, so the windows open at one time fit many times over.
    QPixmapCache::setCacheLimit(2048);
    // Tied to the launcher: the Wayland app id names the desktop entry, and the class
    // of the X11 WM_CLASS is the entry's StartupWMClass whatever the executable's name.
    QApplication::setApplicationName(QStringLiteral("tallyframe"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tallyframe.Tallyframe"));
    look::apply();
    accessibility::install();
    Form1 window;
    // What a title bar shows for a window without an icon of its own: the program's,
    // shared with the calculator once it has one rather than decoded again.
    QObject::connect(&window, &QWidget::windowIconChanged, &QApplication::setWindowIcon);
    new WindowOpener(&window);
    window.show();
    return QApplication::exec();
}
