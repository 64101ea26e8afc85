// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's word-list loaders.
#include "app/appinfo.h"
#include "app/writeideas.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

void writeideas::grabfirstword()
{
    loadList("firstwords.txt", state.firstwords, state.countfirst);
}

void writeideas::grabotherword()
{
    loadList("otherwords.txt", state.otherwords, state.countother);
}

void writeideas::grabsuggs()
{
    loadList("suggestions.txt", state.suggestions, state.countsuggs);
}

namespace {

// The folders a list is looked for in, in order: the working folder, then the data folders.
QStringList listFolders()
{
    QStringList folders{QDir::currentPath()};
    for (const QString& folder : wordlist::dataFolders())
        if (!folders.contains(folder))
            folders << folder;
    return folders;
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

// Each list is looked for on its own and loads on its own: the first folder that has it is the
// one read, and one that cannot be read is left empty and reported while the others still load.
void writeideas::loadList(const char* fileName, wordlist::Slots& list, int& count)
{
    count = 0;
    const QString name = QString::fromLatin1(fileName);
    const QStringList folders = listFolders();
    QString problem;
    for (int i = 0; i < folders.size(); ++i) {
        // The working folder's list is opened by its plain name, as it always was.
        const QString path = i == 0 ? name : folders.at(i) + u'/' + name;
        if (!hasEntry(path))
            continue;
        const wordlist::LoadResult result = wordlist::load(path, list);
        count = result.count;
        if (result.reason.isEmpty())
            return;
        problem = QStringLiteral("%1 (looked for in %2): %3")
                      .arg(name, QDir::toNativeSeparators(folders.at(i)), result.reason);
        break;
    }
    if (problem.isEmpty()) {
        QStringList shown;
        for (const QString& folder : folders)
            shown << QDir::toNativeSeparators(folder);
        problem = QStringLiteral("%1 was not found; looked for in %2")
                      .arg(name, shown.join(QStringLiteral(", then ")));
    }
    m_loadProblems.append(problem);
    std::fprintf(stderr, "%s: %s\n", appinfo::name.data(), qPrintable(problem));
}
