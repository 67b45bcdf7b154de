// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayList>
#include <QCoreApplication>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

// What the program answers on its command line before any display is opened: its
// usage, its version, what it does not know, and Qt's options it will not pass on.
// The Qt options it does pass on are handed to QApplication in the one form Qt reads,
// and a window geometry is checked against the screens once they are known.
class CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
public:
    // The status to end with at once, or nothing where the calculator is to open.
    std::optional<int> answer(int argc, char *argv[]);

    // The program's name and Qt's options, for QApplication, which takes out what it reads.
    int &qtArgumentCount() { return qtArgumentCount_; }
    char **qtArguments() { return qtPointers_.data(); }

    // Once the display is open: the status to end with where the window geometry asked
    // for reaches beyond the screens.
    std::optional<int> refuseGeometryOffScreen() const;

private:
    std::optional<int> takeQtOption(const QString &name, const QStringList &values);

    QByteArrayList qtWords_;
    std::vector<char *> qtPointers_;
    int qtArgumentCount_ = 0;
    std::vector<std::pair<QString, QString>> geometries_; // each option's name and value
};
