// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace {

const char* const messageProperty = "brellinAnnouncement";

QAccessibleInterface* announcerAccessible(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Its name is the message. A screen reader told that a notification has appeared reads its
    // role and name, and never asks whether it really shows.
    if (widget->property(messageProperty).isValid())
        return new QAccessibleWidget(widget, QAccessible::Notification);
    // Where screen readers look for messages that belong to no control.
    if (qobject_cast<Announcer*>(widget) && !qobject_cast<QStatusBar*>(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::StatusBar);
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
    auto* bar = qobject_cast<QStatusBar*>(parent);
    m_home = bar ? static_cast<QWidget*>(bar) : this;
    hide();
}

QString Announcer::message() const
{
    return m_last ? m_last->accessibleName() : QString();
}

void Announcer::announce(const QString& text)
{
    // The one before goes once a screen reader has had time enough to read it.
    if (m_last)
        QTimer::singleShot(kept, m_last, &QObject::deleteLater);
    auto* notification = new QWidget(m_home);
    notification->setObjectName(QStringLiteral("announcement"));
    notification->setProperty(messageProperty, true);
    notification->setAccessibleName(text);
    // Never laid out, never shown, in the status line too.
    notification->hide();
    m_last = notification;
    // Sent for every message, the same as the last one too: each is heard again.
    QAccessibleEvent shown(notification, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
