// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/listlookup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>

namespace listlookup {
namespace {

void appendOnce(QStringList& folders, const QString& folder)
{
    if (!folder.isEmpty() && !folders.contains(folder))
        folders << folder;
}

// Whether a folder has an entry of that name, whatever it is: a file, a folder, a pipe or a
// link, even one that leads nowhere. Only "there is nothing by that name" passes the folder over;
// an entry that cannot be reached for another reason is one the user put there.
bool hasEntry(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ||
           (errno != ENOENT && errno != ENOTDIR);
}

} // namespace

QString installedFolder()
{
    // The executable's real place, links followed, so that a link to it in another bin folder
    // still finds the lists that were installed beside it.
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (executable.isEmpty())
        return QString();
    return QDir::cleanPath(QFileInfo(executable).path() + QStringLiteral("/../share/brellin"));
}

QStringList dataFolders()
{
    QStringList folders;
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        appendOnce(folders, QDir::cleanPath(data + QStringLiteral("/brellin")));
    appendOnce(folders, installedFolder());
    return folders;
}

QStringList folders()
{
    QStringList folders{QDir::currentPath()};
    for (const QString& folder : dataFolders())
        appendOnce(folders, folder);
    return folders;
}

namespace {

// Reads the list of that name, a plain file name or one below the folders, from the first folder
// that has it.
QString loadFirstFound(const QString& fileName, wordlist::Slots& slots, int& count,
                       bool needsEntries)
{
    count = 0;
    const QStringList searched = folders();
    for (qsizetype i = 0; i < searched.size(); ++i) {
        // The working folder's list is opened by its plain name, as it always was.
        const QString path = i == 0 ? fileName : searched.at(i) + u'/' + fileName;
        if (!hasEntry(path))
            continue;
        const wordlist::LoadResult result = wordlist::load(path, slots);
        count = result.count;
        QString reason = result.reason;
        if (reason.isEmpty() && count == 0 && needsEntries)
            reason = QStringLiteral("it holds no entries");
        if (reason.isEmpty())
            return QString();
        return QStringLiteral("%1 (looked for in %2): %3")
            .arg(fileName, QDir::toNativeSeparators(searched.at(i)), reason);
    }
    QStringList shown;
    for (const QString& folder : searched)
        shown << QDir::toNativeSeparators(folder);
    return QStringLiteral("%1 was not found; looked for in %2")
        .arg(fileName, shown.join(QStringLiteral(", then ")));
}

} // namespace

QString load(const QString& fileName, wordlist::Slots& slots, int& count)
{
    return loadFirstFound(fileName, slots, count, false);
}

QString loadKind(const QString& kind, const QString& fileName, wordlist::Slots& slots, int& count)
{
    return loadFirstFound(QStringLiteral("kinds/%1/%2").arg(kind, fileName), slots, count, true);
}

QStringList kindFolders()
{
    QStringList kinds;
    for (const QString& folder : folders()) {
        const QDir dir(folder + QStringLiteral("/kinds"));
        for (const QString& kind : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (!kind.startsWith(u'.') && !kinds.contains(kind))
                kinds << kind;
    }
    return kinds;
}

} // namespace listlookup
