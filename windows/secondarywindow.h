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
};
