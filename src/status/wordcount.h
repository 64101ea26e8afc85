// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// How many words a text holds, by the rule a writer counts by: the one WordFinder keeps for the
// count and the spelling alike ("don't", "well-known" and "3.5" are one word each).
namespace wordcount {

qsizetype count(QStringView text);

} // namespace wordcount
