// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTranslator>

#include <cstdio>

// Watches the platform plugin open the display while QApplication is built. Where no
// display can be opened, whatever the plugin, the program ends with one line on
// standard error and status 1, where Qt would abort with a page of its own and a core
// dump; where Qt has no plugin of the name asked for, the line says so and names those
// it has. What Qt and the display libraries print meanwhile is held back, and passed on
// once a display is open.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard &) = delete;
    DisplayGuard &operator=(const DisplayGuard &) = delete;

    // After QApplication is built: ends the program unless it has a screen.
    void opened();
    // Ends the program: no display.
    [[noreturn]] static void fail();
    // Ends the program for the reason given, in a line of its own words.
    [[noreturn]] static void fail(const QString &reason);

private:
    void release();

    // Its lines are said before any translator can be installed in the application.
    QTranslator words_;
    std::FILE *heldBack_ = nullptr;
    int standardError_ = -1;
    bool watching_ = true;
};
