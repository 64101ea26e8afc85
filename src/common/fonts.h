// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace fonts {

// The program's font: MS Sans Serif where the system has it, otherwise a sans-serif of similar
// metrics, at the given point size and weight.
QFont uiFont(qreal pointSize, bool bold);

} // namespace fonts
