// SPDX-License-Identifier: GPL-3.0-or-later

#include "contextmenukey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>
#include <QWindow>

// Recognises exactly Shift+F10, with no further modifier held. The menu event is delivered at
// once, at the centre of the field's cursor rectangle, and true is returned even if the field
// ignores it.
bool opensContextMenu(QWidget *field, const QKeyEvent &event)
{
    if (event.keyCombination() != QKeyCombination(Qt::ShiftModifier, Qt::Key_F10))
        return false;
    const QPoint caret = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, caret, field->mapToGlobal(caret),
                           event.modifiers());
    QApplication::sendEvent(field, &menu);
    return true;
}

void popUpContextMenu(QMenu *menu, const QPoint &at)
{
    QAction *first = nullptr;
    for (QAction *action : menu->actions()) {
        const QString text = action->text();
        if (const qsizetype tab = text.indexOf(u'\t'); tab >= 0) {
            action->setText(text.left(tab));
            action->setShortcut(QKeySequence(text.mid(tab + 1), QKeySequence::NativeText));
            action->setShortcutVisibleInContextMenu(true);
        }
        if (!first && action->isEnabled() && !action->isSeparator())
            first = action;
    }
    // Once the menu has the keyboard: Qt reports the calculator's window activated as the
    // menu takes it, which a screen reader hearing it after the entry would go back to.
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, menu,
        [menu, first](QWindow *window) {
            if (window == menu->windowHandle())
                menu->setActiveAction(first);
        },
        Qt::QueuedConnection);
    menu->popup(at);
}
