// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

#include <optional>

// Writes the bytes as the file's whole content. They go to a temporary file beside it, which
// replaces the file only once every byte is written, so a failure part-way (a full disk, a
// file-size limit) leaves an existing file as it was. Where permissions are given, they are set on
// the temporary file before its first byte, whatever the umask, so the file never holds the bytes
// with other permissions; the temporary file itself is made first, with 0666 less the umask, and
// is empty and (where the file system allows it) nameless until then. On failure returns false
// and sets *error to the system's reason.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error,
                    std::optional<QFileDevice::Permissions> permissions = std::nullopt);
