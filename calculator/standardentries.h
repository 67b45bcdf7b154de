// SPDX-License-Identifier: GPL-3.0-or-later

// The entries of a line edit's standard context menu, found in any language.
#pragma once

class QAction;
class QMenu;

enum class StandardEntry { Cut, Copy, Paste };

// The entry of menu, a line edit's standard context menu, that does what; nullptr
// where there is none.
QAction *standardEntry(const QMenu &menu, StandardEntry what);
