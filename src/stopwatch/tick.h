// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace stopwatch {

// The highest running time the counters can show: 32767 hours, 59 minutes, 59 seconds. There the
// stopwatch holds instead of overflowing its 16-bit hours.
inline constexpr qint16 maxHours = 32767;

// One tick of the one-second timer: while timing is 1, one more second is counted, seconds and
// minutes carrying at 60 and the hours growing without wrapping, up to the limit above.
void tick(qint16& secs, qint16& mins, qint16& hrs, qint16 timing);

} // namespace stopwatch
