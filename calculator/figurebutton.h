#pragma once

#include <QPushButton>

// Figure works on mouse buttons only: any button going down over it starts a hold,
// and that same button coming up ends it, wherever the pointer is by then (the
// press takes Qt's implicit mouse grab). Space and Enter do nothing here.
class FigureButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void mouseDown();
    void mouseUp();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Qt::MouseButton held_ = Qt::NoButton;
};
