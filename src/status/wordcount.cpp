// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/wordcount.h"

#include "common/wordfinder.h"

namespace wordcount {

qsizetype count(QStringView text)
{
    // The spelling finds its words by the same rule, so that the two never disagree on a word.
    return WordFinder::count(text);
}

} // namespace wordcount
