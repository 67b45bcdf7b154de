// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers shared by the widget tests.
#pragma once

#include "assembly.h"
#include "form1.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>

#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0) && QT_VERSION < QT_VERSION_CHECK(6, 11, 0)
// Qt 6.8 steps through QTRY_*'s std::chrono timeout in an int, which -Wconversion
// reports at every use; so may the others since 6.7, which took the timeout as a
// duration, while 6.11 steps in the duration. Qt's macros, that warning silenced.
#define TALLYFRAME_WITHOUT_CONVERSION_WARNING(...)                                                 \
    do {                                                                                           \
        _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wconversion\"")          \
            __VA_ARGS__;                                                                           \
        _Pragma("GCC diagnostic pop")                                                              \
    } while (false)
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) TALLYFRAME_WITHOUT_CONVERSION_WARNING(QTRY_VERIFY_WITH_TIMEOUT(expr, 5s))
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected)                                                               \
    TALLYFRAME_WITHOUT_CONVERSION_WARNING(QTRY_COMPARE_WITH_TIMEOUT(expr, expected, 5s))
#endif

// Answers every message box that is shown while it lives, with the Enter key, as a
// user would, and remembers what each box said. It answers once the box's own event
// loop runs, so a modal box is then the active modal widget, as it is to a user.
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

    MessageBoxAnswerer() { qApp->installEventFilter(this); }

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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            if (auto *box = qobject_cast<QMessageBox *>(watched)) {
                QMetaObject::invokeMethod(
                    this, [this, box = QPointer<QMessageBox>(box)] { answer(box); },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void answer(QMessageBox *box)
    {
        if (!box || !box->isVisible())
            return; // closed already, or the same showing told twice
        QStringList buttons;
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        if (whileOpen)
            whileOpen(box);
        int open = 0;
        for (QWidget *window : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox *>(window) && window->isVisible();
        const bool modal = box->isModal() && QApplication::activeModalWidget() == box;
        seen.append({box->text(), box->windowTitle(), box->icon(), buttons, modal, open});
        QTest::keyClick(box, Qt::Key_Enter);
    }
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

// Tabs into the field from its neighbour, as a user would.
inline void enter(QLineEdit *target)
{
    QWidget *before = target->previousInFocusChain();
    before->setFocus(Qt::TabFocusReason);
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), target);
}

// Opens target's context menu as a right click opens it, hands it to act once it
// shows, then closes it; gives whether it showed.
inline bool withContextMenu(QLineEdit *target, const std::function<void(QMenu *)> &act)
{
    bool shown = false;
    QTimer::singleShot(0, target, [&] { // the menu pops up without blocking
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            act(menu);
            menu->close();
            shown = true;
        }
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, target->rect().center(),
                            target->mapToGlobal(target->rect().center()));
    QApplication::sendEvent(target, &event);
    return QTest::qWaitFor([&] { return shown; });
}

// The entries of target's context menu; none if it does not open.
// An entry as its menu draws it: its text, and after a tab its key.
inline QString drawnText(const QAction *action)
{
    if (action->shortcut().isEmpty())
        return action->text();
    return action->text() + u'\t' + action->shortcut().toString(QKeySequence::NativeText);
}

inline QStringList contextMenuTexts(QLineEdit *target)
{
    QStringList texts;
    withContextMenu(target, [&](QMenu *menu) {
        for (QAction *action : menu->actions())
            texts << drawnText(action);
    });
    return texts;
}

// Triggers the entry of target's context menu whose text starts with entry; gives that
// entry's whole text, or nothing when the menu has no such entry.
inline QString chooseFromContextMenu(QLineEdit *target, const QString &entry)
{
    QString chosen;
    withContextMenu(target, [&](QMenu *menu) {
        QAction *found = nullptr;
        for (QAction *action : menu->actions()) {
            if (action->text().startsWith(entry))
                found = action;
        }
        if (found) {
            chosen = found->text();
            found->trigger();
        }
    });
    return chosen;
}

// What the tests of the calculator window share: before each test a new calculator,
// shown and active, an empty clipboard and an answerer for its warnings; after it,
// neither is left.
class CalculatorTest : public QObject {
    Q_OBJECT

protected:
    QLineEdit *field(const QString &name) const { return form->findChild<QLineEdit *>(name); }

    Form1 *form = nullptr;
    MessageBoxAnswerer *answerer = nullptr;

private slots:
    void initTestCase() { assembly::setUp(); }
    void init()
    {
        QApplication::clipboard()->clear();
        answerer = new MessageBoxAnswerer;
        form = assembly::calculator().release();
        showAndActivate(form);
    }
    void cleanup()
    {
        delete form;
        delete answerer;
    }
};
