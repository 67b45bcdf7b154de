#include "figurebutton.h"

#include <QMouseEvent>

void FigureButton::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event); // the sunken look
    event->accept();                         // keeps the grab for every button
    // A second button going down during a hold belongs to that hold.
    if (held_ != Qt::NoButton && held_ != event->button())
        return;
    held_ = event->button();
    emit mouseDown();
}

void FigureButton::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    event->accept();
    if (event->button() != held_)
        return;
    held_ = Qt::NoButton;
    emit mouseUp();
}
