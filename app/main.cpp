#include "form1.h"
#include "fusionstyle.h"
#include "windowopener.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The colours of the fields and of Figure are palette colours, which Fusion draws
    // on every desktop; some platform styles ignore them.
    QApplication::setStyle(new FusionStyle);
    Form1 window;
    new WindowOpener(&window);
    window.show();
    return QApplication::exec();
}
