// SPDX-License-Identifier: GPL-3.0-or-later

#include "figurebutton.h"

#include "flatbuttonlook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>

FigureButton::FigureButton(const QString &text, const QKeySequence &holdKey, QWidget *parent)
    : QPushButton(text, parent)
    , holdKey_(holdKey[0].key())
{
    // A window shortcut, so that it works whichever control has the focus and leaves
    // the key presses of the fields alone; only a key release says when it is let go.
    auto *shortcut = new QShortcut(holdKey, this);
    shortcut->setContext(Qt::WindowShortcut);
    shortcut->setAutoRepeat(false);
    connect(shortcut, &QShortcut::activated, this, [this] {
        if (isHeld())
            return; // pressed during a mouse button's hold, which it belongs to
        heldByKey_ = true;
        setDown(true); // looks held, as under the mouse
        startHold();
    });
}

void FigureButton::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mousePressEvent(event); // the sunken look
    event->accept();                         // keeps the grab for every button
    // A held button that is no longer down was let go where Figure never heard it.
    if (heldButton_ != Qt::NoButton && !event->buttons().testFlag(heldButton_))
        endHold();
    // A second button going down during a hold, or the key's, belongs to that hold.
    if (isHeld())
        return;
    heldButton_ = event->button();
    startHold();
}

void FigureButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QPushButton::mouseReleaseEvent(event);
    event->accept();
    if (event->button() != heldButton_)
        return;
    endHold();
}

bool FigureButton::eventFilter(QObject *watched, QEvent *event)
{
    if (isHeld() && takesTheHold(watched, *event))
        endHold();
    return QPushButton::eventFilter(watched, event);
}

// Seen through the application-wide filter that a hold installs: Qt tells Figure
// nothing when the mouse or the keyboard is taken from its window, and a key's
// release goes to whatever has the focus.
bool FigureButton::takesTheHold(QObject *watched, const QEvent &event) const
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
               static_cast<const QMouseEvent &>(event).button() == heldButton_;
    case QEvent::KeyRelease: {
        const auto &key = static_cast<const QKeyEvent &>(event);
        return heldByKey_ && key.key() == holdKey_ && !key.isAutoRepeat();
    }
    default:
        return false;
    }
}

void FigureButton::startHold()
{
    qApp->installEventFilter(this);
    emit holdStarted();
}

void FigureButton::endHold()
{
    qApp->removeEventFilter(this);
    heldButton_ = Qt::NoButton;
    heldByKey_ = false;
    if (isDown())
        setDown(false); // the left button's sunken look, whose release went elsewhere
    emit holdEnded();
}

// Drawn flat in its own blue: Fusion would wash the blue out to a pale one that white
// text cannot be read on, held down or not.
void FigureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFlatButton(painter, *this);
}
