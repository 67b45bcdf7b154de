// SPDX-License-Identifier: GPL-3.0-or-later

#include "rangewarning.h"

#include "accessibility.h"
#include "addressfield.h"
#include "form1layout.h"

#include <QMessageBox>

// Queues each field at most once, then shows the waiting warnings one after another. box.exec()
// runs a nested event loop, so check() can be entered again while a box is open; showing_ makes
// that call only queue its field, which the loop already running in showPending() picks up.
void RangeWarning::check(AddressField *field)
{
    if (!pending_.contains(field))
        pending_.append(field);
    if (showing_)
        return;
    // The box would hold up the assistive tool's request that changed the field.
    if (accessibility::answeringRequest()) {
        QMetaObject::invokeMethod(
            window_, [this] { showPending(); }, Qt::QueuedConnection);
        return;
    }
    showPending();
}

void RangeWarning::showPending()
{
    // A queued call may arrive while another call's box is open.
    if (showing_)
        return;
    showing_ = true;
    while (!pending_.isEmpty()) {
        // Removed before its box opens, so the field can queue again meanwhile; the pointer is
        // null if the field was destroyed while waiting.
        const QPointer<AddressField> next = pending_.takeFirst();
        if (next && next->isOverLimit())
            show(next->warning());
    }
    showing_ = false;
}

void RangeWarning::show(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(form1::Caption), text, QMessageBox::Ok,
                    window_);
    box.setObjectName("RangeWarning");
    box.exec();
}
