// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/savefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Passes only where the process may both add entries to the folder (write) and enter it (search);
// an empty name is refused before the system is asked.
bool mayWriteIn(const QString& folder)
{
    return !folder.isEmpty() && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

} // namespace

QString firstSaveFolder()
{
    const QString working = QDir::currentPath();
    // The working folder wins only where it is writable; a folder of the system's that the program
    // was started from falls through to Documents.
    if (mayWriteIn(working))
        return working;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The location named for Documents need not exist, so it is checked to be a folder before its
    // permissions are asked.
    if (QFileInfo(documents).isDir() && mayWriteIn(documents))
        return documents;
    // The last choice, returned without any check.
    return QDir::homePath();
}
