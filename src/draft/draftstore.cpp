// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/draftstore.h"

#include "common/systemreason.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <algorithm>
#include <cerrno>
#include <sys/stat.h>

namespace {

std::unique_ptr<QLockFile> lockFor(const QString& draftPath)
{
    auto lock = std::make_unique<QLockFile>(draftPath + QStringLiteral(".lock"));
    // A lock is stale only when its program is gone. Qt's file lock keeps a live holder's lock
    // whatever its age where the file system has locks; where it has none, age alone would pass
    // a long session's lock to the next program started after half a minute.
    lock->setStaleLockTime(0);
    return lock;
}

bool exists(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

DraftStore::DraftStore(QString folder) : m_folder(std::move(folder)) {}

DraftStore::~DraftStore() = default;

DraftStore::Outcome DraftStore::keep(const QByteArray& bytes, QString* error,
                                     const QByteArray& board)
{
    const std::lock_guard guard(m_mutex);
    if (m_stopped || bytes.isEmpty())
        return Outcome::Unchanged;
    if (m_saved && bytes == *m_saved) {
        if (m_path.isEmpty())
            return Outcome::Unchanged;
        removeDraft();
        return Outcome::Removed;
    }
    if (!m_path.isEmpty() && bytes == m_written && board == m_writtenBoard)
        return Outcome::Unchanged;
    if (bytes.size() > draftfile::sizeCap)
        return Outcome::TooLarge;

    const bool claimed = m_path.isEmpty();
    if (claimed && (!draftfile::makeFolder(m_folder, error) || !claimNewName(error)))
        return Outcome::Failed;
    keepBoard(board);
    if (bytes == m_written && !claimed)
        return Outcome::Written;
    if (!draftfile::write(m_path, bytes, error)) {
        // A name taken for a draft that was never written is given back at once, so that a
        // full or read-only folder is left as it was.
        if (claimed) {
            QFile::remove(draftfile::boardPath(m_path));
            m_writtenBoard.clear();
            m_lock.reset();
            m_path.clear();
        }
        return Outcome::Failed;
    }
    m_written = bytes;
    return Outcome::Written;
}

void DraftStore::keepBoard(const QByteArray& board)
{
    if (board == m_writtenBoard && !board.isEmpty())
        return;
    const QString path = draftfile::boardPath(m_path);
    QString ignored;
    // A board that cannot be written, or is too large to be ours, must not stay behind older
    // than the writing: the writing alone comes back then.
    if (board.isEmpty() || board.size() > draftfile::boardCap ||
        !draftfile::write(path, board, &ignored)) {
        QFile::remove(path);
        m_writtenBoard.clear();
        return;
    }
    m_writtenBoard = board;
}

void DraftStore::markSaved(const QByteArray& savedBytes)
{
    const std::lock_guard guard(m_mutex);
    removeDraft();
    m_saved = savedBytes;
}

void DraftStore::discard()
{
    const std::lock_guard guard(m_mutex);
    removeDraft();
    m_stopped = true;
}

void DraftStore::release()
{
    const std::lock_guard guard(m_mutex);
    m_stopped = true;
    m_lock.reset();
}

std::optional<draftfile::Kept> DraftStore::adoptOne()
{
    const std::lock_guard guard(m_mutex);
    if (m_stopped || !m_path.isEmpty())
        return std::nullopt;
    // Every kind of entry, so that nothing of ours hides; what is not a regular file is turned
    // away by the read.
    QFileInfoList found = QDir(m_folder).entryInfoList(
        {QStringLiteral("draft-*.txt")}, QDir::AllEntries | QDir::Hidden | QDir::System);
    // Oldest first, so that after a crash of several each start brings back the next.
    std::stable_sort(found.begin(), found.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() < b.lastModified();
    });
    for (const QFileInfo& entry : std::as_const(found)) {
        const QString path = entry.filePath();
        std::unique_ptr<QLockFile> lock = lockFor(path);
        if (!lock->tryLock(0))
            continue;
        std::optional<draftfile::Kept> kept = draftfile::read(path);
        if (!kept)
            continue;
        m_path = path;
        m_lock = std::move(lock);
        m_written = kept->text.toUtf8();
        m_writtenBoard = kept->board ? kept->board->encode() : QByteArray();
        return kept;
    }
    return std::nullopt;
}

bool DraftStore::checkFolder(QString* error)
{
    const std::lock_guard guard(m_mutex);
    return draftfile::makeFolder(m_folder, error);
}

bool DraftStore::claimNewName(QString* error)
{
    for (int n = 1;; ++n) {
        const QString path = QStringLiteral("%1/draft-%2.txt").arg(m_folder).arg(n);
        std::unique_ptr<QLockFile> lock = lockFor(path);
        errno = 0;
        if (lock->tryLock(0)) {
            // A draft whose program is gone is waiting to be brought back: not ours to write.
            if (exists(path))
                continue;
            m_path = path;
            m_lock = std::move(lock);
            return true;
        }
        switch (lock->error()) {
        case QLockFile::LockFailedError:
            continue;
        case QLockFile::PermissionError:
            *error = systemReason(errno ? errno : EACCES);
            return false;
        default:
            // The lock file could be made but not written: a full disk, most likely.
            *error = systemReason(errno ? errno : ENOSPC);
            return false;
        }
    }
}

void DraftStore::removeDraft()
{
    if (m_path.isEmpty())
        return;
    // The files go before their lock, so that no other program finds them unlocked and takes
    // them.
    QFile::remove(m_path);
    QFile::remove(draftfile::boardPath(m_path));
    m_lock.reset();
    m_path.clear();
    m_written.clear();
    m_writtenBoard.clear();
}
