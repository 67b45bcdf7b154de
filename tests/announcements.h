// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told to say, caught in the widget tests.
#pragma once

#include <QStringList>

// Listens while it lives to what the program announces to assistive tools, wherever
// the focus is: from Qt 6.8 on an announcement event, before it a notification that
// shows, named with the words. Offscreen Qt hands every accessibility event to the
// bridges to assistive tools that are loaded as plugins; the tests' own bridge, built
// into each test that includes this, is where they are caught.
class Announcements {
public:
    Announcements();
    ~Announcements();
    Announcements(const Announcements &) = delete;
    Announcements &operator=(const Announcements &) = delete;

    // Everything announced since it began to listen, in order.
    QStringList said() const { return heard; }
    // The last announcement, or nothing.
    QString last() const { return heard.isEmpty() ? QString() : heard.back(); }

    void take(const QString &words) { heard << words; }

private:
    QStringList heard;
};
