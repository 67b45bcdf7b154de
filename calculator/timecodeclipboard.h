// SPDX-License-Identifier: GPL-3.0-or-later

// A whole address pasted in one go, an address or the offset copied as one timecode.
#pragma once

#include <QStringList>
#include <optional>

class QAction;
class QMenu;

// The texts, hours to frames, that a pasted text puts into an address's four fields,
// or nothing when the text is not a whole timecode.
std::optional<QStringList> wholeTimecodeIn(const QString &pasted);

// Puts four fields' texts, hours to frames, on the clipboard as one timecode.
void copyTimecode(const QStringList &fields);

// An entry added to a field's context menu beside its Copy entry, with the menu's
// other clipboard entries; at the end of a menu without one.
QAction *addCopyEntry(QMenu *menu, const QString &text);
