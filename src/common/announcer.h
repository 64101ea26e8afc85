// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <chrono>

// Speaks a short message through the screen reader while the keyboard focus stays where it is.
// The toolkit has no announcement of its own here; screen readers do read a notification as it
// appears, so each message is an invisible notification of its own in a status bar, and the
// announcer tells them that it has just appeared. Each has its own: a screen reader reads a
// notification's words some time after it heard of it, and one notification renamed for every
// message had quick messages read as the last of them, the ones before never. Made in a
// window's status bar, the notifications are there, so that a screen reader finds one status
// bar; made in any other widget, the announcer is an invisible status bar of its own.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    // How long a message's notification stays after it was announced, for a screen reader that
    // is slow to read it; the last one stays until the next.
    static constexpr std::chrono::milliseconds kept{10000};

    // The announcer never shows and takes no room.
    explicit Announcer(QWidget* parent);

    void announce(const QString& text);

    // The message last announced.
    QString message() const;

private:
    QWidget* m_home;
    QWidget* m_last = nullptr;
};
