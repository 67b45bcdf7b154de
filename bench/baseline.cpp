// SPDX-License-Identifier: GPL-3.0-or-later

// The floor Tallyframe is measured against: a bare Qt Widgets window with one
// menu and one line edit.
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Baseline"));
    window.menuBar()->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("&About"));
    window.setCentralWidget(new QLineEdit(QStringLiteral("00"), &window));
    window.resize(290, 327);
    window.show();
    return QApplication::exec();
}
