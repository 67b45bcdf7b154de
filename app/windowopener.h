// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

class AboutWindow;
class Form1;
class InstructionsWindow;

// Opens the Instructions and About windows that the calculator's menu asks for, one
// of each at most, kept with the calculator while it is open, and discards them with
// the calculator.
class WindowOpener : public QObject {
    Q_OBJECT
public:
    explicit WindowOpener(Form1 *calculator);
    ~WindowOpener() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    template <typename Window> void showSingle(QPointer<Window> &window, bool owned);

    Form1 *calculator_;
    QPointer<InstructionsWindow> instructions_;
    QPointer<AboutWindow> about_;
};
