// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// Base of the Instructions and About windows: a top-level tool window outside the
// task bar, created on demand and deleted when closed. It has no parent, so that
// Qt counts it when deciding whether the last window of the program has closed.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    explicit SecondaryWindow(Qt::WindowFlags titleBarHints);

    // Keeps the window with the one it was opened from: the window system treats it
    // as that window's (Wayland's parent, X11's WM_TRANSIENT_FOR), not as a program
    // of its own. Qt leaves such a window out of the last-window-closed count, so it
    // is let go (nullptr) once its owner has closed.
    void setOwner(QWidget *owner);

protected:
    // Escape closes the window, as its button does.
    void keyPressEvent(QKeyEvent *event) override;
};
