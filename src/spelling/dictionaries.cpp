// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/dictionaries.h"

#include <QDir>
#include <QFileInfo>

#include <nuspell/finder.hxx>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace dictionaries {

QStringList folders()
{
    std::vector<std::filesystem::path> paths;
    // Nuspell fills the list in its own order, which is kept: that order decides which folder a
    // name is taken from in find.
    nuspell::append_default_dir_paths(paths);
    QStringList result;
    for (const std::filesystem::path& path : paths)
        result << QString::fromStdString(path.string());
    // Added last, so a dictionary of the same name in any earlier folder wins; the check keeps it
    // from appearing twice where Nuspell already lists it.
    const QString debian = QStringLiteral("/usr/share/hunspell");
    if (!result.contains(debian))
        result << debian;
    return result;
}

QList<Installed> find(const QStringList& folders)
{
    QList<Installed> found;
    for (const QString& folder : folders) {
        // QDir::Files leaves out folders, so a folder named like "x.aff" is never taken.
        const QFileInfoList files =
            QDir(folder).entryInfoList({QStringLiteral("*.aff")}, QDir::Files | QDir::Readable);
        for (const QFileInfo& aff : files) {
            // Everything before the last point: "en_GB.aff" gives "en_GB", "de_DE.frami.aff" gives
            // "de_DE.frami".
            const QString name = aff.completeBaseName();
            // A hyphenation or thesaurus file beside them is no dictionary; a name taken from
            // an earlier folder stays that folder's.
            if (name.startsWith(QLatin1String("hyph_")) ||
                !QFileInfo(aff.dir().filePath(name + QStringLiteral(".dic"))).isReadable())
                continue;
            // Folders are visited in order, so a name already found keeps the earlier folder's
            // path and a later one is dropped.
            if (std::none_of(found.cbegin(), found.cend(),
                             [&](const Installed& one) { return one.name == name; }))
                found.append({name, aff.filePath()});
        }
    }
    // Names are unique by now, so the order is fully set even though std::sort is not stable.
    std::sort(found.begin(), found.end(),
              [](const Installed& a, const Installed& b) { return a.name < b.name; });
    return found;
}

QString choose(const QList<Installed>& installed, const QString& remembered, const QLocale& system)
{
    auto has = [&](const QString& name) {
        return std::any_of(installed.cbegin(), installed.cend(),
                           [&](const Installed& one) { return one.name == name; });
    };
    // Tried in this order; an empty remembered name, as on a first run, is passed over.
    for (const QString& name : {remembered, QStringLiteral("en_GB"), system.name()})
        if (!name.isEmpty() && has(name))
            return name;
    // The system's language in another country: en_US where en_IE is not installed.
    const QString language = system.name().section(u'_', 0, 0);
    // Takes the first match in the list's order: for a list sorted by name holding en_AU and
    // en_US, a system in en_IE gets en_AU.
    for (const Installed& one : installed)
        if (one.name.section(u'_', 0, 0) == language)
            return one.name;
    // No language matched: the first of the list, alphabetically first where the list came from
    // find.
    return installed.isEmpty() ? QString() : installed.first().name;
}

QString displayName(const QString& name)
{
    const QLocale locale(name);
    // A name QLocale cannot make out gives the C locale, and is then shown as it stands.
    if (locale.language() == QLocale::C)
        return name;
    const QString language = QLocale::languageToString(locale.language());
    // A name with no territory shows the language alone: "de" gives "German".
    if (!name.contains(u'_'))
        return language;
    // "de_CH" gives "German (Switzerland)".
    return QStringLiteral("%1 (%2)").arg(language, QLocale::territoryToString(locale.territory()));
}

} // namespace dictionaries
