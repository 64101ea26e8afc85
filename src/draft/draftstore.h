// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/draftfile.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>
#include <optional>

class QLockFile;

// One running program's draft in the state folder: draft-N.txt, with draft-N.txt.lock held for as
// long as the file is this program's. A draft whose lock nobody holds was left by a run that
// ended without saving it, and the next start may take it over. Every call may come from any
// thread; they run one at a time.
class DraftStore
{
public:
    enum class Outcome { Written, Unchanged, Removed, TooLarge, Failed };

    explicit DraftStore(QString folder);
    // Lets the lock go and keeps the file, for the next start to bring back.
    ~DraftStore();

    DraftStore(const DraftStore&) = delete;
    DraftStore& operator=(const DraftStore&) = delete;

    QString folder() const { return m_folder; }

    // Keeps these bytes of writing as the draft, and beside it the board they were written to
    // where one is given: written where either differs from what was kept, removed where the
    // writing is what was last saved. Empty bytes keep the draft as it is. The board goes to
    // disk first, so that it is never older than the writing. On Failed, *error holds the
    // system's reason.
    Outcome keep(const QByteArray& bytes, QString* error, const QByteArray& board = {});

    // The writing is safe in a file: the draft goes, and the same bytes later keep none.
    void markSaved(const QByteArray& savedBytes);

    // The user gave the writing up: the draft goes, and nothing is kept from here on.
    void discard();

    // Ends like a crash: the file stays for the next start, the lock goes, nothing more is kept.
    void release();

    // Takes over the oldest draft whose lock can be had and that holds writing, as this run's
    // own. Drafts that cannot be read as writing are left where they are.
    std::optional<draftfile::Kept> adoptOne();

    bool checkFolder(QString* error);

private:
    bool claimNewName(QString* error);
    void keepBoard(const QByteArray& board);
    void removeDraft();

    mutable std::mutex m_mutex;
    const QString m_folder;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QByteArray m_written;
    QByteArray m_writtenBoard;
    std::optional<QByteArray> m_saved;
    bool m_stopped = false;
};
