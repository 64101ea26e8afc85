// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Features;
struct Printout;

// Open and Print, which work on several features at once: the writing, the prompts and the
// stopwatch. Each gives what a screen reader hears after it, or nothing.
namespace piececommands {

// Opens a file into the typing box; where it was saved by Brellin, its prompts and the
// stopwatch's time of that save come back with it, as a draft's do.
QString open(Features& f);

// What a printout of the window shows: the writing, the prompts that are not the boxes' own
// "Press go for" lines, the date and the stopwatch's time.
Printout printout(Features& f);

QString print(Features& f);

} // namespace piececommands
