// SPDX-License-Identifier: GPL-3.0-or-later

#include "timecodeclipboard.h"

#include "standardentries.h"
#include "wholetimecode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace {

timecode::TimecodeFields componentsOf(const QStringList &fields)
{
    timecode::TimecodeFields components;
    // A list shorter than the components leaves the rest empty, since value() gives an empty
    // QString past the end; texts beyond the last component are ignored.
    for (std::size_t i = 0; i < components.size(); ++i)
        components[i] = fields.value(qsizetype(i)).toStdString();
    return components;
}

} // namespace

void copyTimecode(const QStringList &fields)
{
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(timecode::TimecodeText(componentsOf(fields))));
}

std::optional<QString> addressTimecode(const QStringList &fields)
{
    const std::optional<std::string> text = timecode::AddressText(componentsOf(fields));
    if (!text)
        return std::nullopt;
    return QString::fromStdString(*text);
}

QAction *addCopyEntry(QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu->actions();
    const qsizetype copy = actions.indexOf(standardEntry(*menu, StandardEntry::Copy));
    auto *entry = new QAction(text, menu);
    // Without a Copy entry, indexOf looks for nullptr and gives -1; unchecked, copy + 1 would then
    // be 0 and put the entry first. With Copy at 3 of 8 actions, it goes in before action 4.
    if (copy < 0 || copy + 1 == actions.size())
        menu->addAction(entry);
    else
        menu->insertAction(actions[copy + 1], entry);
    return entry;
}
