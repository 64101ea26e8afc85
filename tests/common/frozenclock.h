// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/randomdraw.h"

// A clock that stands still at the value given, so that every draw falls within one tick.
inline RandomDraw::Clock frozenAt(quint64 value)
{
    return [value] { return value; };
}
