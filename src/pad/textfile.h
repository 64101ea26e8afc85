// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace textfile {

// The bytes of a saved file: the text in UTF-8 with every line break as CR LF, and one CR LF
// after it.
QByteArray encode(const QString& text);

// Writes the text to the file, replacing any file of that name whole. The write goes to a
// temporary file that replaces the old one only when it is complete, so a failure part-way
// leaves an existing file as it was. A name that is a folder, a device or a pipe is refused. On
// failure returns false and sets *error to the reason.
bool save(const QString& fileName, const QString& text, QString* error);

} // namespace textfile
