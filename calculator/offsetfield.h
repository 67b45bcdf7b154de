// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLineEdit>

// One of the four offset fields: read-only and of any length, its text drawn smaller
// where it is wider than the field (an offset of 100 hours or more), so that it is
// always seen whole.
class OffsetField : public QLineEdit {
    Q_OBJECT
public:
    explicit OffsetField(QWidget *parent = nullptr);

signals:
    void copyOffsetRequested();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    int textRoom() const;
    bool fits(const QFont &font) const;
    void fitText();
};
