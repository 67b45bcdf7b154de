// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcements.h"

#include <QAccessible>
#include <QAccessibleBridge>
#include <QCoreApplication>
#include <QtPlugin>

namespace {

Announcements *listening = nullptr;

class AnnouncementBridge : public QAccessibleBridge {
public:
    void setRootObject(QAccessibleInterface *) override {}
    void notifyAccessibilityUpdate(QAccessibleEvent *event) override
    {
        if (!listening)
            return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            listening->take(static_cast<QAccessibleAnnouncementEvent *>(event)->message());
#else
        // Qt 6.4 has no announcement event: a notification that shows is spoken.
        if (event->type() == QAccessible::ObjectShow) {
            QAccessibleInterface *shown = event->accessibleInterface();
            if (shown && shown->role() == QAccessible::Notification)
                listening->take(shown->text(QAccessible::Name));
        }
#endif
    }
};

} // namespace

class AnnouncementBridgePlugin : public QAccessibleBridgePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QAccessibleBridgeFactoryInterface_iid FILE "announcements.json")

public:
    QAccessibleBridge *create(const QString &) override
    {
        // Qt deletes the bridges it loaded in QAccessible::cleanup(), which nothing calls
        // offscreen: it is called as the application ends.
        qAddPostRoutine(QAccessible::cleanup);
        return new AnnouncementBridge;
    }
};

Q_IMPORT_PLUGIN(AnnouncementBridgePlugin)

Announcements::Announcements()
{
    Q_ASSERT(!listening);
    listening = this;
}

Announcements::~Announcements()
{
    listening = nullptr;
}

#include "announcements.moc"
