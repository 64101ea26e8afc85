// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/draftboard.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>

// The kept draft on disk: where it lives, how it is written and read. No widgets here.
namespace draftfile {

// Drafts above this size are neither written nor read: far beyond any writing, and a file this
// large in the state folder is not one of ours.
inline constexpr qint64 sizeCap = 64 * 1024 * 1024;
// The same for the file of what the writing was written to: three short texts and a count.
inline constexpr qint64 boardCap = 1024 * 1024;

// $XDG_STATE_HOME/brellin, or ~/.local/state/brellin where that is unset or not absolute.
QString stateFolder();

// Makes the folder and any missing parents with mode 0700. False and the system's reason when it
// cannot be made, or exists and is not a folder this user may write in.
bool makeFolder(const QString& folder, QString* error);

// The box's raw text as a person reads it in an editor: UTF-8, every paragraph and line
// separator a line feed, nothing added.
QByteArray encode(QString rawText);

// Replaces the file whole through a temporary file, mode 0600 whatever the umask.
bool write(const QString& path, const QByteArray& bytes, QString* error);

// The whole of a regular file of at most `cap` bytes, with its last write; nothing for anything
// else, an empty file included. No link is followed and no pipe or device waited on.
std::optional<std::pair<QByteArray, QDateTime>> readRegular(const QString& path, qint64 cap);

// The file beside a draft that keeps what its writing was written to: draft-1.board beside
// draft-1.txt.
QString boardPath(const QString& draftPath);

struct Kept
{
    QString text;
    QDateTime keptAt; // the file's last write, local time
    // What it was written to, where that was kept and can be read.
    std::optional<DraftBoard> board;
};

// The writing in a draft file, or nothing when the file is not a regular file (a folder, a
// pipe, a link), is empty or over the cap, or is not valid UTF-8. Its board is read with the
// same care, and left out where it is missing or damaged. Never blocks on what it finds.
std::optional<Kept> read(const QString& path);

// "Brellin closed without saving your writing of 13 December at 14:02. It is back in the typing
// box." and, where the board came back too, ", with its prompts and the stopwatch's time."
QString broughtBackMessage(const QDateTime& keptAt, bool withBoard);

} // namespace draftfile
