// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowopener.h"

#include "aboutwindow.h"
#include "form1.h"
#include "instructionswindow.h"

#include <QEvent>

WindowOpener::WindowOpener(Form1 *calculator)
    : QObject(calculator)
    , calculator_(calculator)
{
    // The Instructions window stands beside the calculator and is kept with it. The
    // About window lies over it: kept with it, it would stay above the calculator and
    // hide Figure, Reset and Quit for as long as it is open.
    connect(calculator, &Form1::instructionsRequested, this,
            [this] { showSingle(instructions_, true); });
    connect(calculator, &Form1::aboutRequested, this, [this] { showSingle(about_, false); });
    calculator->installEventFilter(this);
}

WindowOpener::~WindowOpener()
{
    delete instructions_;
    delete about_;
}

// A window left open when the calculator closes keeps the program running on its own.
bool WindowOpener::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == calculator_ && event->type() == QEvent::Close) {
        SecondaryWindow *const open[] = {instructions_, about_};
        for (SecondaryWindow *window : open) {
            if (window)
                window->setOwner(nullptr);
        }
    }
    return QObject::eventFilter(watched, event);
}

// Creates the window if there is none, or brings the one there is to the front.
template <typename Window> void WindowOpener::showSingle(QPointer<Window> &window, bool owned)
{
    if (!window) {
        window = new Window;
        window->addActions(calculator_->windowKeys());
        // Kept with a calculator that has closed, it would no longer count as open.
        if (owned && calculator_->isVisible())
            window->setOwner(calculator_);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
