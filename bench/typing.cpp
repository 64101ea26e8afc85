// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>

#include <ctime>

namespace typing {

// Seconds and nanoseconds of the calling thread's CPU clock folded into one millisecond count: 2 s
// and 500000 ns give 2000.5.
double threadMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double msSince(const QElapsedTimer& clock)
{
    // Nanoseconds scaled to milliseconds with the fraction kept, finer than the whole milliseconds
    // of elapsed().
    return double(clock.nsecsElapsed()) / 1e6;
}

void typeKey(QPlainTextEdit& box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    // Sent, not posted: the box has handled both events before this returns, so a timing taken
    // around the call covers the insertion.
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::sendEvent(&box, &release);
}

} // namespace typing
