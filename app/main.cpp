// SPDX-License-Identifier: GPL-3.0-or-later

#include "form1.h"
#include "windowopener.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The colours of the fields and of Figure are palette colours, which Fusion draws
    // on every desktop; some platform styles ignore them.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    Form1 window;
    new WindowOpener(&window);
    window.show();
    return QApplication::exec();
}
