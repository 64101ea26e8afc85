// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace helptext {

// The help window's explanation, line by line.
const QStringList& lines();

} // namespace helptext
