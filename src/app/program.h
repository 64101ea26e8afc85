// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class writeideas;

// The program from its start to its end, as main() runs it once the command line is answered:
// the application, the main window and its load, and the event loop. Gives the exit status.
// `started` is called once the main window exists, before its load opens the splash: a test
// that works the whole program hooks in there.
int runBrellin(int argc, char** argv, const std::function<void(writeideas*)>& started = {});
