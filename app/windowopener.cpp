// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowopener.h"

#include "aboutwindow.h"
#include "form1.h"
#include "instructionswindow.h"

WindowOpener::WindowOpener(Form1 *calculator)
    : QObject(calculator)
    , calculator_(calculator)
{
    connect(calculator, &Form1::instructionsRequested, this, [this] { showSingle(instructions_); });
    connect(calculator, &Form1::aboutRequested, this, [this] { showSingle(about_); });
}

WindowOpener::~WindowOpener()
{
    delete instructions_;
    delete about_;
}

// Creates the window if there is none, or brings the one there is to the front.
template <typename Window> void WindowOpener::showSingle(QPointer<Window> &window)
{
    if (!window)
        window = new Window;
    window->show();
    window->raise();
    window->activateWindow();
}
