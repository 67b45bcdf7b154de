// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

// Stops the text caret's blinking after a while without input and leaves it shown, as
// GTK does after its cursor-blink-timeout, so that an idle program wakes up for nothing
// until the next event. A key, a mouse button, the wheel, an input method, a focus
// change or a new window starts it blinking again. It works through the cursor flash
// time that every line edit follows, so a desktop that has the caret never blink (a
// flash time of 0) is left alone.
class CaretBlink : public QObject {
    Q_OBJECT
public:
    // GNOME's default cursor-blink-timeout.
    static constexpr std::chrono::milliseconds DefaultTimeout = std::chrono::seconds(10);

    // Watches every event of the application from now on; blinking stops after
    // timeout without input.
    explicit CaretBlink(std::chrono::milliseconds timeout, QObject *parent = nullptr);
    ~CaretBlink() override;

    bool isBlinking() const { return !stopped_; }
    // From the next input on.
    void setTimeout(std::chrono::milliseconds timeout);

signals:
    void blinkingChanged(bool blinking);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void stop();
    void restart();

    QTimer idle_;
    int flashTime_ = 0; // the desktop's, kept while blinking is stopped
    bool stopped_ = false;
};
