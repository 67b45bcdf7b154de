#include "secondarywindow.h"

#include "layout.h"

SecondaryWindow::SecondaryWindow(Qt::WindowFlags titleBarHints)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | titleBarHints) {
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt leaves tool windows out of the last-window-closed count unless asked.
    setAttribute(Qt::WA_QuitOnClose);
    layout::applyDefaultLook(this);
}
