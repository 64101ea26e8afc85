// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/countdown.h"

#include <QTimer>

using namespace std::chrono;

// A default Clock is empty, so steady_clock is used; it never goes back when the system's time is
// changed.
Countdown::Countdown(Clock clock, QObject* parent)
    : QObject(parent), m_clock(std::move(clock)), m_wake(new QTimer(this))
{
    setObjectName(QStringLiteral("countdown"));
    if (!m_clock)
        m_clock = [] {
            return duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
        };
    m_wake->setObjectName(QStringLiteral("countdownWake"));
    m_wake->setSingleShot(true);
    // The wake is asked for 5 ms past the change of second, and a precise timer keeps to that
    // margin, where a coarse one could come early by more than it.
    m_wake->setTimerType(Qt::PreciseTimer);
    connect(m_wake, &QTimer::timeout, this, &Countdown::check);
}

void Countdown::start(milliseconds length)
{
    m_length = length;
    m_end = m_clock() + length;
    m_state = State::Running;
    // The second shown at the start, so that check emits changed only when the shown second
    // differs.
    m_shown = secondsLeft();
    wakeAtNextSecond();
    Q_EMIT started();
    Q_EMIT changed();
}

void Countdown::pause()
{
    if (m_state != State::Running)
        return;
    // The time left is frozen here, and resume adds it to the clock then, so the paused span is
    // not counted against the writer.
    m_leftWhenPaused = left();
    m_state = State::Paused;
    m_wake->stop();
    Q_EMIT changed();
}

void Countdown::resume()
{
    if (m_state != State::Paused)
        return;
    m_end = m_clock() + m_leftWhenPaused;
    m_state = State::Running;
    wakeAtNextSecond();
    Q_EMIT changed();
}

void Countdown::cancel()
{
    if (m_state == State::Off)
        return;
    m_state = State::Off;
    m_wake->stop();
    Q_EMIT changed();
}

milliseconds Countdown::left() const
{
    switch (m_state) {
    case State::Off:
        return milliseconds(0);
    case State::Paused:
        return m_leftWhenPaused;
    case State::Running:
        break;
    }
    // Clamped at zero: a wake that comes late, past the end, still gives 0 and never a negative
    // time.
    return std::max(m_end - m_clock(), milliseconds(0));
}

seconds Countdown::secondsLeft() const
{
    // Rounded up: 9001 ms gives 10 s, 9000 ms gives 9 s, and only 0 ms gives 0 s.
    return ceil<seconds>(left());
}

void Countdown::check()
{
    if (m_state != State::Running)
        return;
    if (left() <= milliseconds(0)) {
        // Off before the signals, so their slots already see the countdown ended; changed comes
        // before finished.
        m_state = State::Off;
        m_wake->stop();
        Q_EMIT changed();
        Q_EMIT finished();
        return;
    }
    wakeAtNextSecond();
    if (const seconds shown = secondsLeft(); shown != m_shown) {
        m_shown = shown;
        Q_EMIT changed();
    }
}

void Countdown::wakeAtNextSecond()
{
    // Just past the moment the second shown changes, so that the wake never comes a hair early
    // and shows the same second twice.
    const milliseconds untilChange = left() - duration_cast<milliseconds>(secondsLeft() - 1s);
    // With 9300 ms left, 10 s is shown, and the change to 9 s is 300 ms away; the wake comes at
    // 305 ms, with 8995 ms left, and shows 9.
    m_wake->start(untilChange + 5ms);
}

QString Countdown::clockText(seconds time)
{
    // 3725 s splits into 1 h, 2 min and 5 s, giving "1:02:05"; 598 s has no hours and gives
    // "9:58".
    const auto h = duration_cast<hours>(time);
    const auto m = duration_cast<minutes>(time - h);
    const auto s = time - h - m;
    const QChar zero = u'0';
    if (h.count() == 0)
        return QStringLiteral("%1:%2").arg(qint64(m.count())).arg(qint64(s.count()), 2, 10, zero);
    return QStringLiteral("%1:%2:%3")
        .arg(qint64(h.count()))
        .arg(qint64(m.count()), 2, 10, zero)
        .arg(qint64(s.count()), 2, 10, zero);
}
