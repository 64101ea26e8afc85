// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Speaks a short message through the screen reader while the keyboard focus stays where it is.
// The toolkit has no announcement of its own here; screen readers do read a notification as it
// appears, so the announcer is an invisible notification in a status bar, and tells them, for
// each message, that the notification has just appeared. Made in a window's status bar, it is a
// notification there, so that a screen reader finds one status bar; made in any other widget, it
// is an invisible status bar of its own that holds the notification.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    // The announcer never shows and takes no room.
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);

    // The message last announced, which the notification reads out.
    QString message() const;

private:
    QWidget* m_notification;
};
