// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIconEngine>
#include <QList>
#include <QSize>
#include <QString>

// An icon drawn in several sizes, each a PNG file, that holds only the files' names
// and decodes a size each time it is asked for one, keeping nothing. A window icon
// is asked for every size once, for the window manager, and is then seldom drawn.
class PngIconEngine : public QIconEngine {
public:
    struct File {
        QSize size;
        QString path;
    };

    explicit PngIconEngine(QList<File> files);

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    bool isNull() override;
    QString key() const override;
    QIconEngine *clone() const override;

private:
    const File *bestFile(const QSize &size) const;
    static QSize fitted(const QSize &fileSize, const QSize &size);

    QList<File> files_;
};
