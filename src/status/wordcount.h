// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// How many words a text holds, by the rule a writer counts by. A word is a run of letters or
// digits; an apostrophe or a hyphen inside it, and a point or a comma between two digits, keep
// it one word ("don't", "well-known", "3.5"); any other character ends it ("end.Then" is two).
// Each character of a script written without spaces between words (Chinese, Japanese, Thai,
// Lao, Khmer, Myanmar, Yi) is a word of its own. Combining marks belong to the character before
// them and never count alone.
namespace wordcount {

qsizetype count(QStringView text);

} // namespace wordcount
