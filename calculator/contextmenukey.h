// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QKeyEvent;
class QWidget;

// Shift+F10 opens the field's context menu at its caret, as the Menu key does; whether
// the key was that.
bool opensContextMenu(QWidget *field, const QKeyEvent &event);
