// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPointer>

class AddressField;
class QWidget;

// Shows the over-limit warning of an address field in a modal box. The box runs a
// nested event loop; fields that change while it is open are checked again, one
// box at a time, once it has been dismissed.
class RangeWarning {
public:
    explicit RangeWarning(QWidget *window)
        : window_(window)
    {
    }

    void check(AddressField *field);

private:
    void showPending();
    void show(const QString &text);

    QWidget *window_;
    QList<QPointer<AddressField>> pending_;
    bool showing_ = false;
};
