// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"
#include "app/program.h"
#include "draft/quitonsignal.h"

int main(int argc, char** argv)
{
    // A logout, a shutdown, a closed terminal or Ctrl+C ends the program through its one way
    // out, whenever it comes: the signals are caught from the first line on.
    QuitOnSignal::catchSignals();
    if (answerCommandLine(argc, argv))
        return 0;
    return runBrellin(argc, argv);
}
