// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

// Figure works on mouse buttons only: any button going down over it starts a hold,
// and that same button coming up ends it, wherever the pointer is by then (the
// press takes Qt's implicit mouse grab). Space and Enter do nothing here. Whatever
// takes the mouse from Figure during a hold (a popup menu, a modal box, another
// window taking the activation) ends the hold there, as if let go.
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
    void startHold(Qt::MouseButton button);
    void endHold();
    bool takesTheMouse(QObject *watched, const QEvent &event) const;

    Qt::MouseButton held_ = Qt::NoButton;
};
