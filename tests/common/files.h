// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

// Every byte of a file; nothing where it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the file whole; false where that failed.
inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Everything in a folder and below it, one line an entry: its name and, for regular files, a
// digest of every byte. A pipe or a link is only named, never opened.
inline QStringList snapshot(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString name = QDir(folder).relativeFilePath(info.filePath());
        QFile file(info.filePath());
        QCryptographicHash digest(QCryptographicHash::Sha256);
        if (info.isFile() && !info.isSymLink() && file.open(QIODevice::ReadOnly) &&
            digest.addData(&file))
            entries << name + u' ' + QString::fromLatin1(digest.result().toHex());
        else
            entries << name;
    }
    entries.sort();
    return entries;
}
