// SPDX-License-Identifier: GPL-3.0-or-later

#include "standardentries.h"

#include <QLineEdit>
#include <QMenu>

namespace {

// Each entry's object name, and its text in Qt's words, which Qt's catalogue translates.
struct Known {
    const char *name;
    const char *text;
};
constexpr Known Entries[] = {
    {"edit-cut", "Cu&t"}, {"edit-copy", "&Copy"}, {"edit-paste", "&Paste"}};

} // namespace

QAction *standardEntry(const QMenu &menu, StandardEntry what)
{
    const Known &entry = Entries[int(what)];
    for (QAction *action : menu.actions()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (action->objectName() == QLatin1String(entry.name))
            return action;
#else
        // Qt 6.4 names none of the entries (tst_qtfaults tells which Qt does): the text
        // goes by, in the desktop's language, with the shortcut after a tab or not.
        if (action->text().section(u'\t', 0, 0) == QLineEdit::tr(entry.text))
            return action;
#endif
    }
    return nullptr;
}
