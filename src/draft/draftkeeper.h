// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "draft/draftfile.h"

#include <QObject>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DraftStore;
class QThreadPool;
class QTimer;

// Keeps a copy of the typing box's unsaved writing on disk, so that a crash loses none of it.
//
// The form creates one for the typing box and calls:
//   checkFolder(), then recover()  as the splash hands over; it shows recover()'s message
//   flush()                        before ERASE, so that the draft holds the writing just erased
//   markSaved()                    after a successful save
//   discard()                      as the program ends by its own way out (EXIT, Ctrl+Q, the
//                                  close button, the end of a session) with the writing saved,
//                                  unchanged, or let go by "Close without saving"
//   release()                      on a signal (QuitOnSignal calls it, then ends the program)
// and shows every warning() on standard error and in a box that leaves the focus where it is.
//
// A draft is written 2 seconds after typing pauses, and 5 seconds after the first change not yet
// kept while typing goes on without such a pause; the writing happens off the GUI thread, from a
// copy of the text. Beside the writing it keeps the board the writing answers, where the form
// gives one: a change there schedules the same write as typing does.
class DraftKeeper : public QObject
{
    Q_OBJECT

public:
    struct BroughtBack
    {
        QString text;
        QDateTime keptAt;
        QString message; // for the information box
        // What the writing was written to, where that came back too.
        std::optional<DraftBoard> board;
    };

    DraftKeeper(QPlainTextEdit* box, const QString& folder, QObject* parent = nullptr);
    // Finishes any write and keeps the draft for the next start, as release() does. Destroy it
    // before the box, or call release() first, for a change not yet kept to reach the disk.
    ~DraftKeeper() override;

    // Once, right after the splash hands over: warns when the state folder cannot be made or
    // written in.
    void checkFolder();

    // Brings back one draft left by a run that ended without saving it: the writing goes into
    // the box as unsaved writing with the cursor at its end, and the draft becomes this run's
    // own. For the start, while the box is still empty.
    std::optional<BroughtBack> recover();

    // Where the board is read from whenever a draft is taken; on the GUI thread.
    void setBoard(std::function<DraftBoard()> board) { m_board = std::move(board); }
    // The board changed: kept with the next draft, as a change of the writing is.
    void boardChanged() { changed(); }

    // Writes a change not yet kept at once.
    void flush();
    // The box's writing is saved: its draft goes, and returns whenever the box differs again.
    void markSaved();
    // The program ends with the writing saved, unchanged, or let go: the draft goes and nothing
    // more is kept.
    void discard();
    // Ends as a crash would: the pending write is made, the draft stays for the next start and
    // its lock goes; nothing more is kept.
    void release();

Q_SIGNALS:
    // Once a run at most for the folder, and once for writing over the size cap: a line that
    // names the folder and the system's reason.
    void warning(const QString& message);
    // After each draft written to disk; for the tests and the benchmark.
    void written();

private:
    void changed();
    void writeSoon();
    void startWrite(QString rawText, QByteArray board);
    QByteArray board() const;
    // The worker's answer for one write, numbered as startWrite() counted it.
    void writeDone(quint64 write, int outcome, const QString& error);
    // The outcome of a write or a folder check: the signals that tell of it.
    void report(int outcome, const QString& error);
    // Stops the waits for a write and drops the text waiting for one, then waits for the write
    // under way; true when a change was not yet kept.
    bool settle();
    void waitForWrites();
    QString rawText() const;

    // Empty once the box is gone: a window deletes its children in the order it made them.
    QPointer<QPlainTextEdit> m_box;
    std::shared_ptr<DraftStore> m_store;
    QTimer* m_pause;   // restarted by every change
    QTimer* m_longest; // started by the first change not yet kept
    QThreadPool* m_pool;
    std::function<DraftBoard()> m_board;
    // The newest text and board, while a write is still going on.
    std::optional<std::pair<QString, QByteArray>> m_next;
    bool m_writing = false;
    quint64 m_writes = 0; // writes started
    bool m_stopped = false;
    bool m_warnedFolder = false;
    bool m_warnedSize = false;
};
