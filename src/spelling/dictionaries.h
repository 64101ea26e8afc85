// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

// The Hunspell dictionaries installed on the machine, as Debian's hunspell-* packages and the
// user put them: each one a pair of files, NAME.aff and NAME.dic, named after its language
// ("en_GB").
namespace dictionaries {

struct Installed
{
    QString name;    // "en_GB"
    QString affPath; // the .aff file; the .dic lies beside it
};

// The folders looked in, the user's own first: those Nuspell names (the folders of $DICPATH,
// $XDG_DATA_HOME/hunspell, each of $XDG_DATA_DIRS with /hunspell and /myspell), and then
// /usr/share/hunspell, where Debian puts them, also where $XDG_DATA_DIRS leaves it out.
QStringList folders();

// The dictionaries in those folders, one for each name, from the first folder that has it,
// sorted by name. It reads folders, so it is not for the GUI thread at start-up.
QList<Installed> find(const QStringList& folders);

// Which to use: the one remembered where it is still installed; else British English; else the
// system language's (en_US for a system in en_US, or any en_* for a system in en_IE); else the
// first. Empty where there is none.
QString choose(const QList<Installed>& installed, const QString& remembered, const QLocale& system);

// What a menu or the status line calls it: "English (United Kingdom)".
QString displayName(const QString& name);

} // namespace dictionaries
