// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

class QKeySequence;

// Figure is held, never clicked: any mouse button going down over it, or its hold key
// going down anywhere in its window, starts a hold, and that same button or key coming
// up ends it, wherever the pointer and the focus are by then (a press takes Qt's
// implicit mouse grab). Space and Enter do nothing here, and the key's auto-repeat
// adds nothing. Whatever takes the mouse or the keyboard from Figure's window during a
// hold (a popup menu, a modal box, another window taking the activation) ends the hold
// there, as if let go.
class FigureButton : public QPushButton {
    Q_OBJECT
public:
    FigureButton(const QString &text, const QKeySequence &holdKey, QWidget *parent);

signals:
    void holdStarted();
    void holdEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool isHeld() const { return heldButton_ != Qt::NoButton || heldByKey_; }
    void startHold();
    void endHold();
    bool takesTheHold(QObject *watched, const QEvent &event) const;

    int holdKey_;
    Qt::MouseButton heldButton_ = Qt::NoButton;
    bool heldByKey_ = false;
};
