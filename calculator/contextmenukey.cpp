// SPDX-License-Identifier: GPL-3.0-or-later

#include "contextmenukey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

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
