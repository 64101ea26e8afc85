// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtGlobal>

class QLineEdit;
class QTimer;
class QWidget;

// The stopwatch: hours, minutes and seconds counted on the one-second tick while it runs, shown
// in three boxes, and the TIMER ON and TIMER OFF pictures that share one place, only the one that
// does something now showing. Its one-second timer, Timer1, ticks from the moment it is made to
// the end of the program, whether the stopwatch runs or not.
class Stopwatch : public QObject
{
    Q_OBJECT

public:
    Stopwatch(QLineEdit* hours, QLineEdit* minutes, QLineEdit* seconds, QWidget* onPicture,
              QWidget* offPicture, QObject* parent = nullptr);

    // One tick: a second more while running; either way a box that shows anything but its count
    // is set to it again, and one that shows it is left alone.
    void tick();
    // TIMER ON: counting goes on from the count held.
    void start();
    // TIMER OFF: the count is held.
    void stop();
    // ZERO TIMER: stopped at 0:0:0. The boxes keep the old count until the next tick.
    void zero();
    // Stopped at a count kept from an earlier run, shown at once.
    void restore(qint16 hours, qint16 minutes, qint16 seconds);

    bool isRunning() const { return m_state.timing == 1; }
    qint16 hrs() const { return m_state.hrs; }
    qint16 mins() const { return m_state.mins; }
    qint16 secs() const { return m_state.secs; }

Q_SIGNALS:
    // Started, stopped or zeroed; not on a tick.
    void scheduleChanged();

private:
    struct State
    {
        qint16 secs = 0;
        qint16 mins = 0;
        qint16 hrs = 0;
        qint16 timing = 0;
    };

    void showPicture();

    QLineEdit* m_hours;
    QLineEdit* m_minutes;
    QLineEdit* m_seconds;
    QWidget* m_onPicture;
    QWidget* m_offPicture;
    QTimer* Timer1;
    State m_state;
};
