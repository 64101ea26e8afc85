// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/textfile.h"

#include "common/wholefile.h"

#include <QFileInfo>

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
    return writeWholeFile(fileName, encode(text), error);
}

} // namespace textfile
