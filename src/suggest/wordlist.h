// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <array>

// Word lists: plain text, one entry per line, at most 5001 entries; blank lines are no entries.
namespace wordlist {

inline constexpr int capacity = 5001;
// A line longer than this is left out of its list: no word list needs one, and a box that shows
// it would hold up the window for a long time.
inline constexpr qsizetype maxLineBytes = 10000;
// No more of a file than this is read. Every list that keeps to the limits above is smaller; only
// lines that are left out can make a file larger, and reading them on and on (a sparse file of a
// terabyte, say) would hold up the start.
inline constexpr qint64 maxFileBytes = qint64(64) << 20;
// How many of the lines left out a report names before it only counts the rest.
inline constexpr int namedLongLines = 5;
// How much of a file one read takes. Tests and the fuzzer make it small, so that line ends fall
// on the boundary between two reads.
inline constexpr qsizetype defaultReadSize = 65536;

using Slots = std::array<QString, capacity>;

struct LoadResult
{
    enum class Status { Ok, Unreadable, TooManyLines };
    Status status = Status::Ok;
    int count = 0;
    // Lines longer than maxLineBytes, left out of the list: the numbers (from 1) of the first few
    // of them, and how many there were in all.
    QList<qint64> longLines;
    qint64 longLineCount = 0;
    // The file was larger than maxFileBytes, and only that much of it was read.
    bool cutShort = false;
    // The system's words for a file that cannot be read; otherwise what was left out of the list,
    // or nothing when the whole file became the list.
    QString reason;
};

// Reads one list file into slots 0 upwards and returns its count. Lines end at CR, CR LF or LF;
// a line that is empty or only white space is no entry, and every other line is one, nothing
// trimmed. The text is UTF-8 (a leading byte-order mark dropped) or, where it is not
// valid UTF-8, Windows-1252. Only a regular file is read: a folder, a pipe or a device in its
// place is reported as unreadable, never waited on. A line longer than maxLineBytes is left out
// and the list keeps the others; reading stops at the first entry beyond the slots and after
// maxFileBytes, so a huge file is never read whole. The file is always closed on return.
LoadResult load(const QString& fileName, Slots& slots, qsizetype readSize = defaultReadSize);

} // namespace wordlist
