// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stopwatch/tick.h"

namespace stopwatch {

void tick(qint16& secs, qint16& mins, qint16& hrs, qint16 timing)
{
    if (timing != 1)
        return;
    // At 32767:59:59 the counters hold still; another tick would carry one more hour past the
    // largest qint16.
    if (hrs >= maxHours && mins >= 59 && secs >= 59)
        return;
    ++secs;
    if (secs == 60) {
        secs = 0;
        ++mins;
    }
    if (mins == 60) {
        mins = 0;
        ++hrs;
    }
}

} // namespace stopwatch
