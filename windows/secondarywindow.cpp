// SPDX-License-Identifier: GPL-3.0-or-later

#include "secondarywindow.h"

#include "accessibility.h"

#include <QKeyEvent>
#include <QWindow>

SecondaryWindow::SecondaryWindow(Qt::WindowFlags titleBarHints)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | titleBarHints)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Qt leaves tool windows out of the last-window-closed count unless asked.
    setAttribute(Qt::WA_QuitOnClose);
    // Read whole by a screen reader as it opens, as a message box is.
    accessibility::presentAsDialog(this);
}

void SecondaryWindow::setOwner(QWidget *owner)
{
    winId(); // the window system is told with the native window, made here if need be
    windowHandle()->setTransientParent(owner ? owner->window()->windowHandle() : nullptr);
}

void SecondaryWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->keyCombination() == QKeyCombination(Qt::Key_Escape)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
