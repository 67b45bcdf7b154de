// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <optional>

// What the program answers on its command line before any display is opened: its
// usage, its version, or what it does not know. Qt's own options are left for
// QApplication to take.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    // The status to end with at once, or nothing where the calculator is to open.
    static std::optional<int> answer(int argc, char *argv[]);
};
