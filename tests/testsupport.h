// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers shared by the widget tests.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

// Answers every modal message box that opens while it lives, with the Enter key,
// as a user would, and remembers what each box said.
class MessageBoxAnswerer : public QObject {
public:
    struct Seen {
        QString text;
        QString title;
        QMessageBox::Icon icon;
        QStringList buttons;
        bool modal;
        int openAtOnce;
    };

    MessageBoxAnswerer()
    {
        connect(&timer_, &QTimer::timeout, this, &MessageBoxAnswerer::poll);
        timer_.start(0);
    }

    QList<Seen> seen;
    // Runs while a box is open, before it is answered.
    std::function<void(QMessageBox *)> whileOpen;
    QStringList texts() const
    {
        QStringList result;
        for (const Seen &box : seen)
            result << box.text;
        return result;
    }

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == answered_)
            return;
        answered_ = box;
        QStringList buttons;
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        if (whileOpen)
            whileOpen(box);
        int open = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox *>(window) && window->isVisible();
        seen.append({box->text(), box->windowTitle(), box->icon(), buttons, box->isModal(), open});
        QTest::keyClick(box, Qt::Key_Enter);
        answered_ = nullptr;
    }

    QTimer timer_;
    QMessageBox *answered_ = nullptr;
};

// Where a child's centre lies in its window, for the QWindow overloads of QTest's
// mouse functions, which go through Qt's real delivery (grab included).
inline QPoint windowPos(QWidget *child, QPoint local = {-1, -1})
{
    if (local == QPoint(-1, -1))
        local = child->rect().center();
    return child->mapTo(child->window(), local);
}

// Data rows for the two secondary windows: the Options entry that opens each, its
// object name, its one button and its caption.
inline void addSecondaryWindowRows()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("title");
    QTest::newRow("instructions") << QByteArray("Instructions") << QByteArray("frmInstructions")
                                  << QByteArray("cmdInstructions")
                                  << QStringLiteral("Instructions");
    QTest::newRow("about") << QByteArray("About") << QByteArray("frmAboutBox")
                           << QByteArray("OKButton") << QStringLiteral("Yeah, Yeah, Yeah...");
}

// Waits on QWidget's idea of the active window: QWindow's (and so qWaitForWindowActive)
// takes a window for active while one transient for it, or its parent, is.
inline void showAndActivate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitFor([window] { return window->isActiveWindow(); }));
}

// The offscreen platform activates nothing when a modal box closes; a desktop does.
inline void reactivate(QWidget *window)
{
    if (!window->isActiveWindow())
        showAndActivate(window);
}

// Types into whatever has the focus, one key at a time, as a user does: the focus
// may have been away in a warning box in between.
inline void typeKeys(QWidget *window, const QString &keys)
{
    for (const QChar key : keys) {
        QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        reactivate(window);
    }
}
