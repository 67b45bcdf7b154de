// SPDX-License-Identifier: GPL-3.0-or-later

#include "assembly.h"
#include "commandline.h"
#include "displayguard.h"
#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // A GTK platform theme would otherwise start GTK's own accessibility bridge too,
    // and a screen reader would find a second, empty "tallyframe" beside this one.
    qputenv("NO_AT_BRIDGE", "1");
    // Qt's own event loop in place of GLib's: nothing of the program's runs in GLib's loop
    // (it opens no GTK dialog), and GLib's keeps some 300 KiB more of its code resident.
    qputenv("QT_NO_GLIB", "1");
    CommandLine commandLine;
    if (const std::optional<int> status = commandLine.answer(argc, argv))
        return *status;
    DisplayGuard display;
    QApplication app(commandLine.qtArgumentCount(), commandLine.qtArguments());
    display.opened();
    assembly::setUp();
    if (const std::optional<int> status = commandLine.refuseGeometryOffScreen())
        return *status;
    const std::unique_ptr<Form1> window = assembly::calculator();
    window->show();
    return QApplication::exec();
}
