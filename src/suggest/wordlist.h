#pragma once

#include <QByteArrayView>
#include <QString>

#include <array>

// Word lists: plain text, one entry per line, at most 5001 lines.
namespace wordlist {

inline constexpr int capacity = 5001;
// A line longer than this makes its list unreadable: no word list needs one, and a box that
// shows it would hold up the window for a long time.
inline constexpr qsizetype maxLineBytes = 10000;
using Slots = std::array<QString, capacity>;

struct LoadResult
{
    enum class Status { Ok, Unreadable, TooLong };
    Status status = Status::Ok;
    int count = 0;
    // The system's words for an unreadable file, or the note for an overlong one.
    QString reason;
};

// Reads one list file into slots 0 upwards and returns its count. Lines end at CR, CR LF or LF,
// nothing is trimmed; the text is UTF-8 (a leading byte-order mark dropped) or, where it is not
// valid UTF-8, Windows-1252. Only a regular file is read: a folder, a
// pipe or a device in its place is reported as unreadable, never waited on. Reading stops at the
// first line beyond the slots, and a file with a line longer than maxLineBytes is reported as
// unreadable, leaving the slots as they were; so a huge file is never read whole. The file is
// always closed on return.
LoadResult load(const QString& fileName, Slots& slots);

} // namespace wordlist
