// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

QAccessibleInterface* announcerAccessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // A status bar: where screen readers look for messages that belong to no control.
    if (qobject_cast<Announcer*>(widget))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
    // Its name is the message. A screen reader told that a notification has appeared reads its
    // role and name, and never asks whether it really shows.
    if (qobject_cast<Announcer*>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* window) : QWidget(window), m_notification(new QWidget(this))
{
    [[maybe_unused]] static const bool accessible = [] {
        QAccessible::installFactory(announcerAccessible);
        return true;
    }();
    setObjectName(QStringLiteral("announcer"));
    m_notification->setObjectName(QStringLiteral("announcerNotification"));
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
