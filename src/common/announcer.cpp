// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStatusBar>

namespace {

QAccessibleInterface* announcerAccessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Its name is the message. A screen reader told that a notification has appeared reads its
    // role and name, and never asks whether it really shows.
    if (qobject_cast<Announcer*>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (qobject_cast<Announcer*>(widget))
        return new QAccessibleWidget(widget, qobject_cast<QStatusBar*>(widget->parentWidget())
                                                 ? QAccessible::Notification
                                                 // Where screen readers look for messages that
                                                 // belong to no control.
                                                 : QAccessible::StatusBar);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(announcerAccessible);
        return true;
    }();
    setObjectName(QStringLiteral("announcer"));
    if (qobject_cast<QStatusBar*>(parent)) {
        m_notification = this;
    } else {
        m_notification = new QWidget(this);
        m_notification->setObjectName(QStringLiteral("announcerNotification"));
    }
    hide();
}

QString Announcer::message() const
{
    return m_notification->accessibleName();
}

void Announcer::announce(const QString& text)
{
    m_notification->setAccessibleName(text);
    // Sent for every message, the same as the last one too: each is heard again.
    QAccessibleEvent shown(m_notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
