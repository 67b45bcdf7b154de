// SPDX-License-Identifier: GPL-3.0-or-later

#include "pngiconengine.h"

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <utility>

PngIconEngine::PngIconEngine(QList<File> files)
    : files_(std::move(files))
{
}

// As Qt's own pixmap icons choose: the smallest size at least as large as asked for
// (by area), else the largest.
const PngIconEngine::File *PngIconEngine::bestFile(const QSize &size) const
{
    const auto area = [](const QSize &s) { return qint64(s.width()) * s.height(); };
    const File *best = nullptr;
    for (const File &file : files_) {
        if (!best) {
            best = &file;
            continue;
        }
        const qint64 wanted = area(size), a = area(best->size), b = area(file.size);
        const bool bigEnough = a >= wanted, otherBigEnough = b >= wanted;
        if (bigEnough && otherBigEnough ? b < a : (otherBigEnough || (!bigEnough && b > a)))
            best = &file;
    }
    return best;
}

QSize PngIconEngine::fitted(const QSize &fileSize, const QSize &size)
{
    if (fileSize.width() > size.width() || fileSize.height() > size.height())
        return fileSize.scaled(size, Qt::KeepAspectRatio);
    return fileSize;
}

QPixmap PngIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    const File *file = bestFile(size);
    if (!file)
        return {};
    // Read as PNG outright: asked to guess, Qt first loads every image format plugin
    // to ask whether it reads the file.
    QImageReader reader(file->path, "png");
    reader.setAutoDetectImageFormat(false);
    QPixmap result = QPixmap::fromImage(reader.read());
    const QSize wanted = fitted(result.size(), size);
    if (result.size() != wanted)
        result = result.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (mode != QIcon::Normal) {
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        result = QApplication::style()->generatedIconPixmap(mode, result, &option);
    }
    return result;
}

void PngIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                          QIcon::State state)
{
    const QPaintDevice *device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
}

QSize PngIconEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    const File *file = bestFile(size);
    return file ? fitted(file->size, size) : QSize();
}

// Only normal, unchecked images are drawn; Qt makes the other modes from them.
QList<QSize> PngIconEngine::availableSizes(QIcon::Mode mode, QIcon::State state)
{
    QList<QSize> sizes;
    if (mode == QIcon::Normal && state == QIcon::Off) {
        for (const File &file : files_)
            sizes.append(file.size);
    }
    return sizes;
}

bool PngIconEngine::isNull()
{
    return files_.isEmpty();
}

QString PngIconEngine::key() const
{
    return QStringLiteral("PngIconEngine");
}

QIconEngine *PngIconEngine::clone() const
{
    return new PngIconEngine(*this);
}
