// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/textfile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace textfile {

QByteArray encode(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace("\n", "\r\n");
    bytes.append("\r\n");
    return bytes;
}

bool save(const QString& fileName, const QString& text, QString* error)
{
    const QFileInfo existing(fileName);
    if (existing.isDir()) {
        *error = QStringLiteral("it is a folder");
        return false;
    }
    // A device or a pipe would be replaced by a plain file, not written to.
    if (existing.exists() && !existing.isFile()) {
        *error = QStringLiteral("it is not a regular file");
        return false;
    }
    QSaveFile file(fileName);
    // Unbuffered, so that every write reaches the file at once and a short write is seen here:
    // through Qt's buffer a write cut short by a file-size limit still ends in a "successful"
    // commit of a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray bytes = encode(text);
    // A write may stop short without an error; the next one then reports the system's reason.
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0) {
            *error = file.errorString();
            file.cancelWriting();
            return false;
        }
        done += written;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace textfile
