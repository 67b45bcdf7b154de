// SPDX-License-Identifier: GPL-3.0-or-later

#include "figurebutton.h"

#include "flatbuttonlook.h"

#include <QMouseEvent>
#include <QPainter>

void FigureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event); // the sunken look
    event->accept();                         // keeps the grab for every button
    if (held_ == Qt::NoButton)
        window()->installEventFilter(this); // to hear of a modal box during the hold
    // A second button going down during a hold belongs to that hold.
    if (held_ != Qt::NoButton && held_ != event->button())
        return;
    held_ = event->button();
    emit mouseDown();
}

void FigureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    event->accept();
    if (event->button() != held_)
        return;
    endHold();
}

bool FigureButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window() && event->type() == QEvent::WindowBlocked && held_ != Qt::NoButton)
        endHold();
    return QPushButton::eventFilter(watched, event);
}

void FigureButton::endHold()
{
    window()->removeEventFilter(this);
    held_ = Qt::NoButton;
    emit mouseUp();
}

// Drawn flat in its own blue: Fusion would wash the blue out to a pale one that white
// text cannot be read on, held down or not.
void FigureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFlatButton(painter, *this);
}
