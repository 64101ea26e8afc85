// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QString>

// Reading a text file into the typing box: the reader behind Open. No widgets here.
namespace textreader {

// No larger file is opened: far beyond any piece of writing, and the box would take minutes over
// it.
inline constexpr qint64 maxFileBytes = qint64(64) << 20;

struct Result
{
    enum class Status {
        Ok,
        TooLarge,   // over the size limit
        NotAFile,   // a folder, a device, a pipe
        NotText,    // a NUL or another control character, or broken UTF-16
        Unreadable, // the system's reason: vanished, no permission, an input error
    };
    Status status = Status::Ok;
    // The text as the box is to hold it, lines ended by line feeds.
    QString text;
    // Why the file was not read, to follow "could not open story.txt: ".
    QString reason;
};

// The text of a file's bytes. UTF-16 where they begin with its byte-order mark; otherwise UTF-8,
// a byte-order mark dropped, or Windows-1252 where they are not valid UTF-8. CR LF, CR and LF all
// end a line, and one line end at the very end is dropped, since a saved file has one after the
// text. Text holds no control characters but tab, line ends and form feed; bytes with others (a
// NUL, say) are no text.
Result decode(QByteArrayView bytes);

// Reads the file and decodes it, or says why it cannot: only a regular file of at most maxBytes
// is read. Never waits on a pipe or a device.
Result read(const QString& path, qint64 maxBytes = maxFileBytes);

// "it is larger than 64 MB", for a limit of maxBytes.
QString tooLargeReason(qint64 maxBytes);

} // namespace textreader
