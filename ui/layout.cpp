// SPDX-License-Identifier: GPL-3.0-or-later

#include "layout.h"

#include "pngiconengine.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QPalette>
#include <QRegularExpression>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

namespace layout {

namespace {

// Whether one of the installed families is `family`. Looked up in Qt's list of
// families, which it fills for any text anyway; QFontDatabase::hasFamily would also
// run fontconfig's substitution rules for each name asked, a cost that grows with
// the fonts installed.
bool isInstalled(const QStringList &installed, const QString &family)
{
    // A family that more than one foundry makes is listed once per foundry.
    const QString withFoundry = family + QLatin1String(" [");
    return std::any_of(installed.begin(), installed.end(), [&](const QString &name) {
        return name.compare(family, Qt::CaseInsensitive) == 0 ||
               name.startsWith(withFoundry, Qt::CaseInsensitive);
    });
}

// The family to ask for: the named one where it is installed, else the first
// installed look-alike, metric-compatible ones first so the layout looks as drawn.
// Naming an installed family spares Qt a fontconfig fallback search per font.
QString installedFamily(const QString &family)
{
    static const QHash<QString, QStringList> lookAlikes = {
        {QLatin1String(TimesNewRoman),
         {"Liberation Serif", "Tinos", "Nimbus Roman", "DejaVu Serif"}},
        {QLatin1String(MsSansSerif), {"Liberation Sans", "Arimo", "Nimbus Sans", "DejaVu Sans"}},
    };
    static QHash<QString, QString> resolved;
    auto found = resolved.constFind(family);
    if (found != resolved.constEnd())
        return *found;
    const QStringList installed = QFontDatabase::families();
    const auto listed = [&](const QString &name) { return isInstalled(installed, name); };
    QString choice = family;
    if (!listed(family)) {
        const QStringList candidates = lookAlikes.value(family);
        const auto first = std::find_if(candidates.begin(), candidates.end(), listed);
        if (first != candidates.end())
            choice = *first;
    }
    resolved.insert(family, choice);
    return choice;
}

} // namespace

QRect pixels(const TwipRect &rect)
{
    return {pixels(rect.left), pixels(rect.top), pixels(rect.width), pixels(rect.height)};
}

void place(QWidget *widget, const TwipRect &rect)
{
    widget->setGeometry(pixels(rect));
}

void placeWindow(QWidget *window, const TwipRect &clientArea)
{
    window->setGeometry(pixels(clientArea));
}

QFont font(const QString &family, double points, bool bold)
{
    QFont f(installedFamily(family));
    f.setPixelSize(static_cast<int>(std::lround(points * TwipsPerPoint / TwipsPerPixel)));
    f.setBold(bold);
    f.setStyleHint(family == QLatin1String(TimesNewRoman) ? QFont::Serif : QFont::SansSerif);
    return f;
}

void fitText(QLabel *label)
{
    QFont font = label->font();
    const QRect room(QPoint(0, 0), label->size());
    constexpr int SmallestPixelSize = 8;
    const QStringList words = label->text().split(QRegularExpression(QStringLiteral("\\s+")));
    while (font.pixelSize() > SmallestPixelSize) {
        const QFontMetrics metrics(font);
        // Qt breaks a word that is too long anywhere; here words stay whole.
        const bool wordsFit = std::all_of(words.begin(), words.end(), [&](const QString &word) {
            return metrics.horizontalAdvance(word) <= room.width();
        });
        const QRect needed =
            metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text());
        if (wordsFit && needed.height() <= room.height())
            break;
        font.setPixelSize(font.pixelSize() - 1);
    }
    label->setFont(font);
}

void setTextColor(QWidget *widget, const QColor &color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    widget->setPalette(palette);
}

QIcon icon(const QString &name)
{
    QList<PngIconEngine::File> files;
    for (const int size : {16, 24, 32, 48, 64}) {
        const QString file = QStringLiteral(":/icons/%1-%2.png").arg(name).arg(size);
        if (QFile::exists(file))
            files.append({QSize(size, size), file});
    }
    return QIcon(new PngIconEngine(std::move(files)));
}

} // namespace layout
