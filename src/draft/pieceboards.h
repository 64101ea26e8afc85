// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/draftboard.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// What each saved piece was written to: for every file that SAVE wrote, the prompts and the
// stopwatch's count as they stood at that moment, so that opening the file again brings them
// back. One small JSON file in the state folder, pieces.json, one piece a line, newest last;
// written whole through a temporary file with mode 0600, as the draft is. It keeps at most
// `capacity` pieces and `sizeCap` bytes, dropping the oldest first, and two programs that save at
// once take turns through a lock beside it. A file is known by its path, links resolved.
// A record damaged in part keeps the pieces that can still be read, and its bytes are kept aside
// before it is written anew; anything in its place that cannot be read as a file is left alone,
// with a warning, and no piece is kept until it is gone.
class PieceBoards : public QObject
{
    Q_OBJECT

public:
    static constexpr int capacity = 1000;
    // Far beyond a thousand pieces' prompts; only prompts pasted by the page could reach it.
    static constexpr qint64 sizeCap = 4 * 1024 * 1024;

    // The state folder, and where the board is read from whenever a save is recorded.
    PieceBoards(const QString& folder, std::function<DraftBoard()> board,
                QObject* parent = nullptr);

    // SAVE wrote this file: the board as it stands now is kept for it, in place of any earlier.
    void remember(const QString& path);
    // The board kept for this file, where there is one. A file that is damaged or missing keeps
    // none.
    std::optional<DraftBoard> boardOf(const QString& path) const;

    QString filePath() const;
    // Where a damaged record's bytes are kept before it is written anew.
    QString damagedPath() const;

Q_SIGNALS:
    // Once a run at most: the boards cannot be kept. Names the file and the reason.
    void warning(const QString& message);

private:
    void warn(const QString& where, const QString& error);

    QString m_folder;
    std::function<DraftBoard()> m_board;
    bool m_warned = false;
};
