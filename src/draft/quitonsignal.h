// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

// Ends the program on SIGTERM, SIGHUP and SIGINT (a logout, a shutdown, a closed terminal,
// Ctrl+C) the orderly way: the handler only wakes the event loop through a pipe, and there the
// given function runs (the draft is written) before the event loop exits with 128 + the signal's
// number. A second signal of the same kind ends the program at once. One at a time.
class QuitOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit QuitOnSignal(std::function<void()> beforeQuit, QObject* parent = nullptr);
    // Puts the signals' earlier handling back.
    ~QuitOnSignal() override;

private:
    void woken();

    std::function<void()> m_beforeQuit;
    QSocketNotifier* m_notifier = nullptr;
};
