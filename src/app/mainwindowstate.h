// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/wordlist.h"

#include <QString>
#include <QtGlobal>

// The main window's working data. It comes into being with the window, every field zeroed, and
// lives as long as the window. Handlers read and write the fields directly.
struct MainWindowState
{
    wordlist::Slots firstwords;
    wordlist::Slots otherwords;
    wordlist::Slots suggestions;
    int countfirst = 0;
    int countother = 0;
    int countsuggs = 0;
    int pick = 0;
    qint16 secs = 0;
    qint16 mins = 0;
    qint16 hrs = 0;
    qint16 timing = 0;
    QString savename;
    QString gap;
};
