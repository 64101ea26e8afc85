// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace fonts {

// The program's font at the given point size, bold or not, and never italic, underlined or struck
// out. Its family is MS Sans Serif where the system has it; otherwise Liberation Sans or Arial,
// which share the metrics of the face that Windows puts in MS Sans Serif's place; otherwise the
// system's general font. The family is chosen once a run.
QFont uiFont(qreal pointSize, bool bold);

} // namespace fonts
