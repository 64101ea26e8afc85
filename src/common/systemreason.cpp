// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/systemreason.h"

QString systemReason(int error)
{
    return qt_error_string(error);
}
