// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QTimer;

// A countdown for timed writing. The time left is always worked out from a clock, never counted
// from ticks: a timer only wakes it when the second shown changes, and a wake that comes late,
// on a busy machine, still shows the right time. The clock is monotonic, so that a change of
// the system's time neither ends it early nor holds it up.
class Countdown : public QObject
{
    Q_OBJECT

public:
    // The time on a monotonic clock. Tests give a clock of their own and move it by hand.
    using Clock = std::function<std::chrono::milliseconds()>;
    enum class State { Off, Running, Paused };

    explicit Countdown(Clock clock = {}, QObject* parent = nullptr);

    // Starts afresh from this length.
    void start(std::chrono::milliseconds length);
    void pause();
    void resume();
    // Stops it without its end.
    void cancel();

    State state() const { return m_state; }
    std::chrono::milliseconds length() const { return m_length; }
    std::chrono::milliseconds left() const;
    // The time left in whole seconds, rounded up: it shows 10:00 for the first second of ten
    // minutes, and reaches 0 only at the end.
    std::chrono::seconds secondsLeft() const;

    // Looks at the clock: says that the time shown has changed, or ends at zero. The timer calls
    // it; tests call it after moving their clock.
    void check();

    // "9:58", "2:59:58".
    static QString clockText(std::chrono::seconds time);

Q_SIGNALS:
    // A new countdown began.
    void started();
    // The state or the second shown changed.
    void changed();
    // Zero was reached; the countdown is off again.
    void finished();

private:
    void wakeAtNextSecond();

    Clock m_clock;
    QTimer* m_wake;
    State m_state = State::Off;
    std::chrono::milliseconds m_length{0};
    // Running: when it ends, on the clock. Paused: the time left.
    std::chrono::milliseconds m_end{0};
    std::chrono::milliseconds m_leftWhenPaused{0};
    std::chrono::seconds m_shown{0};
};
