// SPDX-License-Identifier: GPL-3.0-or-later

// A whole address pasted in one go, an address or the offset copied as one timecode.
#pragma once

#include <QStringList>
#include <optional>

class QAction;
class QMenu;

// Puts four fields' texts, hours to frames, on the clipboard as one timecode.
void copyTimecode(const QStringList &fields);

// An address's four field texts, hours to frames, as one timecode that the program's
// own paste takes back as the same address; nothing when a field holds text that is
// no plain number (".5", "7x"), which no timecode carries.
std::optional<QString> addressTimecode(const QStringList &fields);

// An entry added to a field's context menu beside its Copy entry, with the menu's
// other clipboard entries; at the end of a menu without one.
QAction *addCopyEntry(QMenu *menu, const QString &text);
