// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QElapsedTimer;
class QPlainTextEdit;

// What the benchmarks of typing into a long text share.
namespace typing {

// The GUI thread's own processor time: on a busy machine the wall time also holds the time the
// thread waited for a processor, which no work of the program's causes.
double threadMs();

double msSince(const QElapsedTimer& clock);

// One keystroke, as the box gets it from the window system.
void typeKey(QPlainTextEdit& box);

} // namespace typing
