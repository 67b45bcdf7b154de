// SPDX-License-Identifier: GPL-3.0-or-later

#include "timecodeclipboard.h"

#include "wholetimecode.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

namespace {

// Turns field texts into the timecode library's components and its results back into Qt strings,
// for copying a timecode or handing it to the caller. Separately, it places an extra copy action
// in a line edit's menu.
timecode::TimecodeFields componentsOf(const QStringList &fields)
{
    timecode::TimecodeFields components;
    // value() gives an empty string past the end, so a short list leaves the remaining components
    // empty instead of reading out of range.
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
    // The line edit's own entry, in Qt's words, which Qt's catalogue translates.
    static constexpr char QtCopyEntry[] = "&Copy";
    const QList<QAction *> actions = menu->actions();
    // The prefix test is the fallback for an action without that object name; a prefix is enough
    // because a shortcut may follow the label.
    auto copy = std::find_if(actions.begin(), actions.end(), [](const QAction *action) {
        return action->objectName() == QLatin1String("edit-copy") ||
               action->text().startsWith(QLineEdit::tr(QtCopyEntry));
    });
    auto *entry = new QAction(text, menu);
    // insertAction() inserts before the given action, so the entry goes in front of Copy's
    // successor; when Copy is last there is none, and appending gives the same place.
    if (copy == actions.end() || copy + 1 == actions.end())
        menu->addAction(entry);
    else
        menu->insertAction(*(copy + 1), entry);
    return entry;
}
