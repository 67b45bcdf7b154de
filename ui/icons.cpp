// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include "pngiconengine.h"

#include <QFile>
#include <utility>

namespace icons {

// Gathers the sizes whose resource files exist and wraps them in one icon.
QIcon icon(const QString &name)
{
    QList<PngIconEngine::File> files;
    for (const int size : {16, 24, 32, 48, 64}) {
        const QString file = QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size);
        if (QFile::exists(file))
            files.append({QSize(size, size), file});
    }
    // QIcon takes ownership of the engine, whose list is empty if no file matched.
    return QIcon(new PngIconEngine(std::move(files)));
}

} // namespace icons
