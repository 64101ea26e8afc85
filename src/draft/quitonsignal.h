// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a closed terminal, Ctrl+C) end the program
// the orderly way, whenever they come. The handler only writes the signal's number into a pipe;
// the program reads it there, from the event loop or, before the loop runs, by asking. A second
// signal of the same kind while the first is handled takes the system's way and ends the
// program at once, should it hang on the way out.
class QuitOnSignal : public QObject
{
    Q_OBJECT

public:
    // From the first line of main(): the signals are caught from here on, also where whoever
    // started the program had blocked them.
    static void catchSignals();
    // The number of a signal caught and not yet handed on, or 0: for the start, before the
    // event loop can hand it on.
    static int takeCaught();

    // Once the application exists: hands each signal caught to the function, from the event
    // loop, a signal caught earlier included.
    explicit QuitOnSignal(std::function<void(int)> onSignal, QObject* parent = nullptr);

private:
    void woken();

    std::function<void(int)> m_onSignal;
    QSocketNotifier* m_notifier = nullptr;
};
