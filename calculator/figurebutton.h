// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// Figure works on mouse buttons only: any button going down over it starts a hold,
// and that same button coming up ends it, wherever the pointer is by then (the
// press takes Qt's implicit mouse grab). Space and Enter do nothing here. A modal
// box that opens during a hold takes the grab; the hold then ends there, as if let go.
class FigureButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void mouseDown();
    void mouseUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void endHold();

    Qt::MouseButton held_ = Qt::NoButton;
};
