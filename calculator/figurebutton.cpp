// SPDX-License-Identifier: GPL-3.0-or-later

#include "figurebutton.h"

#include "flatbuttonlook.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

void FigureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event); // the sunken look
    event->accept();                         // keeps the grab for every button
    // A held button that is no longer down was let go where Figure never heard it.
    if (held_ != Qt::NoButton && !event->buttons().testFlag(held_))
        endHold();
    // A second button going down during a hold belongs to that hold.
    if (held_ != Qt::NoButton && held_ != event->button())
        return;
    startHold(event->button());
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
    if (held_ != Qt::NoButton && takesTheMouse(watched, *event))
        endHold();
    return QPushButton::eventFilter(watched, event);
}

// Seen through the application-wide filter that a hold installs: Qt tells Figure
// nothing when the mouse is taken from it, so the hold watches for what takes it.
bool FigureButton::takesTheMouse(QObject *watched, const QEvent &event) const
{
    switch (event.type()) {
    case QEvent::Show: {
        const auto *widget = qobject_cast<const QWidget *>(watched);
        return widget && widget->windowType() == Qt::Popup; // menus grab the mouse
    }
    case QEvent::WindowBlocked:    // a modal box
    case QEvent::WindowDeactivate: // another window, or a grab by another client
        return watched == window();
    case QEvent::MouseButtonRelease: // the held button let go over something else
        return watched != this && qobject_cast<const QWidget *>(watched) &&
               static_cast<const QMouseEvent &>(event).button() == held_;
    default:
        return false;
    }
}

void FigureButton::startHold(Qt::MouseButton button)
{
    if (held_ == Qt::NoButton)
        qApp->installEventFilter(this);
    held_ = button;
    emit mouseDown();
}

void FigureButton::endHold()
{
    qApp->removeEventFilter(this);
    held_ = Qt::NoButton;
    if (isDown())
        setDown(false); // the left button's sunken look, whose release went elsewhere
    emit mouseUp();
}

// Drawn flat in its own blue: Fusion would wash the blue out to a pale one that white
// text cannot be read on, held down or not.
void FigureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFlatButton(painter, *this);
}
