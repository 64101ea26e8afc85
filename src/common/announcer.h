// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Speaks a short message through the screen reader while the keyboard focus stays where it is.
// The toolkit has no announcement of its own here; screen readers do read a notification as it
// appears, so the announcer is an invisible status bar that holds an invisible notification and
// tells them, for each message, that the notification has just appeared.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    // The announcer belongs to the window; it never shows and takes no room there.
    explicit Announcer(QWidget* window);

    void announce(const QString& text);

    // The message last announced, which the notification reads out.
    QString message() const;

private:
    QWidget* m_notification;
};
