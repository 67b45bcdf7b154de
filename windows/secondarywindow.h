#pragma once

#include <QPointer>
#include <QWidget>

// Base of the Instructions and About windows: a top-level tool window outside the
// task bar, created on demand and deleted when closed. It has no parent, so that
// Qt counts it when deciding whether the last window of the program has closed.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit SecondaryWindow(Qt::WindowFlags titleBarHints);
};

// Creates the window if there is none, or brings the one there is to the front.
template <typename Window> Window *showSingle(QPointer<Window> &window)
{
    if (!window)
        window = new Window;
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
