// SPDX-License-Identifier: GPL-3.0-or-later

#include "caretblink.h"

#include <QGuiApplication>
#include <QStyleHints>
#include <QWidget>

// Runs a single-shot timer that each input event seen by the application-wide filter starts
// afresh. When it runs out, stop() saves the cursor flash time and sets it to 0; the next input
// has restart() put the saved value back. stopped_ tells whether flashTime_ holds a value still to
// be restored.
CaretBlink::CaretBlink(std::chrono::milliseconds timeout, QObject *parent)
    : QObject(parent)
{
    idle_.setSingleShot(true);
    idle_.setInterval(timeout);
    connect(&idle_, &QTimer::timeout, this, &CaretBlink::stop);
    qApp->installEventFilter(this);
    idle_.start();
}

CaretBlink::~CaretBlink()
{
    // The flash time belongs to the whole application and would otherwise stay 0 after this object
    // is gone.
    if (stopped_)
        QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
}

void CaretBlink::setTimeout(std::chrono::milliseconds timeout)
{
    idle_.setInterval(timeout);
    if (idle_.isActive())
        idle_.start();
}

bool CaretBlink::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride: // a key taken by a shortcut comes no further
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TabletPress:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
        restart();
        break;
    case QEvent::Show:
        // Child widgets get Show events too; only a window counts as activity.
        if (watched->isWidgetType() && static_cast<QWidget *>(watched)->isWindow())
            restart();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// QLineEdit follows the flash time as it changes: with none, its blink timer goes and
// the caret is drawn shown.
void CaretBlink::stop()
{
    QStyleHints *hints = QGuiApplication::styleHints();
    flashTime_ = hints->cursorFlashTime();
    // Returning before stopped_ is set keeps restart() and the destructor from writing a flash
    // time.
    if (flashTime_ <= 0)
        return;
    stopped_ = true;
    hints->setCursorFlashTime(0);
    emit blinkingChanged(false);
}

void CaretBlink::restart()
{
    idle_.start();
    if (!stopped_)
        return;
    stopped_ = false;
    QGuiApplication::styleHints()->setCursorFlashTime(flashTime_);
    emit blinkingChanged(true);
}
