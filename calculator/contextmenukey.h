// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;
class QMenu;
class QPoint;
class QWidget;

// Shift+F10 opens the field's context menu at its caret, as the Menu key does; whether
// the key was that.
bool opensContextMenu(QWidget *field, const QKeyEvent &event);

// Pops a field's context menu up at a point of the screen, its first entry current, so
// that a screen reader says the menu has opened. Each entry's key, which Qt writes into
// its text behind a tab, becomes its shortcut, drawn in the same place: assistive tools
// take an entry's text for its name (Qt 6.4 to 6.11), and its shortcut for its key.
void popUpContextMenu(QMenu *menu, const QPoint &at);
