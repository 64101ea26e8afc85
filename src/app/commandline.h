// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Answers --version and --help (or -h) on standard output; true when one was asked, and the
// program has nothing more to do. Answered before the toolkit starts, so that they work without
// a display.
bool answerCommandLine(int argc, char** argv);
