// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/wordlist.h"

#include <QString>
#include <QStringList>

// Where the word lists are looked for. Each list is looked for on its own, in order: the folder
// the program is started in, the user's own data folder, the system's data folders, and last the
// folder that the installation itself ships them in.
namespace listlookup {

// The installation's own folder of lists, worked out from where the executable lies:
// <bin>/../share/brellin. Empty where that cannot be known.
QString installedFolder();

// The folders a list is looked for in after the working folder, in order, each named once: the
// user's data folder and the system's data folders with "brellin" added, then installedFolder().
QStringList dataFolders();

// The working folder, then dataFolders(), each named once.
QStringList folders();

// Reads the list of that name from the first folder that has an entry of that name into slots 0
// upwards, and returns what went wrong in the words of the load warning, or nothing when the
// whole list was read. A list found nowhere, or found but not readable, is left empty.
QString load(const QString& fileName, wordlist::Slots& slots, int& count);

// The same for a kind's list, kinds/<kind>/<fileName> in the same folders, each looked for on its
// own. A kind's list must hold entries: an empty one is reported too.
QString loadKind(const QString& kind, const QString& fileName, wordlist::Slots& slots, int& count);

// The kinds found: the names of the folders kinds/<kind>/ in any of folders(), each once, in no
// particular order. Names that begin with a dot are no kinds.
QStringList kindFolders();

} // namespace listlookup
