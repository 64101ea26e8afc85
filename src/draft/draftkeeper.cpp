// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/draftkeeper.h"

#include "common/textchange.h"
#include "draft/draftstore.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QThreadPool>
#include <QTimer>

namespace {

using Outcome = DraftStore::Outcome;

} // namespace

DraftKeeper::DraftKeeper(QPlainTextEdit* box, const QString& folder, QObject* parent)
    : QObject(parent), m_box(box), m_store(std::make_shared<DraftStore>(folder)),
      m_pause(new QTimer(this)), m_longest(new QTimer(this)), m_pool(new QThreadPool(this))
{
    // Precise, as a coarse timer may end up to a twentieth of its time late: past the 2 seconds.
    m_pause->setTimerType(Qt::PreciseTimer);
    m_longest->setTimerType(Qt::PreciseTimer);
    m_pause->setObjectName(QStringLiteral("draftPause"));
    m_pause->setSingleShot(true);
    m_pause->setInterval(2000);
    m_longest->setObjectName(QStringLiteral("draftLongest"));
    m_longest->setSingleShot(true);
    m_longest->setInterval(5000);
    connect(m_pause, &QTimer::timeout, this, &DraftKeeper::writeSoon);
    connect(m_longest, &QTimer::timeout, this, &DraftKeeper::writeSoon);
    // One thread, so that drafts reach the disk in the order they were taken.
    m_pool->setMaxThreadCount(1);
    // Characters added or removed, not a pass that only changes their look (the spelling's).
    connect(box->document(), &QTextDocument::contentsChange, this,
            [this, document = box->document()](int, int removed, int added) {
                if (textchange::isTextChange(document, removed, added))
                    changed();
            });
}

DraftKeeper::~DraftKeeper()
{
    if (!m_stopped)
        release();
    waitForWrites();
}

void DraftKeeper::checkFolder()
{
    QString error;
    if (!m_store->checkFolder(&error))
        report(int(Outcome::Failed), error);
}

std::optional<DraftKeeper::BroughtBack> DraftKeeper::recover()
{
    if (m_stopped || !m_box)
        return std::nullopt;
    std::optional<draftfile::Kept> kept = m_store->adoptOne();
    if (!kept)
        return std::nullopt;
    m_box->setPlainText(kept->text);
    // What the box holds now is the draft already; no write is due.
    settle();
    m_box->moveCursor(QTextCursor::End);
    // Unsaved writing, so that leaving asks.
    m_box->document()->setModified(true);
    return BroughtBack{kept->text, kept->keptAt,
                       draftfile::broughtBackMessage(kept->keptAt, kept->board.has_value()),
                       kept->board};
}

void DraftKeeper::flush()
{
    if (m_stopped)
        return;
    const bool pending = settle();
    if (!pending || !m_box || m_box->document()->isEmpty())
        return;
    QString error;
    const Outcome outcome = m_store->keep(draftfile::encode(rawText()), &error, board());
    report(int(outcome), error);
}

void DraftKeeper::markSaved()
{
    settle();
    if (m_box)
        m_store->markSaved(draftfile::encode(rawText()));
}

void DraftKeeper::discard()
{
    settle();
    m_store->discard();
    m_stopped = true;
}

void DraftKeeper::release()
{
    flush();
    waitForWrites();
    m_store->release();
    m_stopped = true;
}

void DraftKeeper::changed()
{
    // Per keystroke nothing but the timers: the pause starts again, the longest wait does not.
    if (m_stopped)
        return;
    m_pause->start();
    if (!m_longest->isActive())
        m_longest->start();
}

void DraftKeeper::writeSoon()
{
    m_pause->stop();
    m_longest->stop();
    // An emptied box keeps the last writing that was not empty.
    if (m_stopped || !m_box || m_box->document()->isEmpty())
        return;
    startWrite(rawText(), board());
}

QByteArray DraftKeeper::board() const
{
    return m_board ? m_board().encode() : QByteArray();
}

void DraftKeeper::startWrite(QString text, QByteArray board)
{
    if (m_writing) {
        m_next = std::pair{std::move(text), std::move(board)};
        return;
    }
    m_writing = true;
    const quint64 write = ++m_writes;
    // The text is this keeper's own copy: the GUI thread goes on with the box while the worker
    // encodes, compares and writes.
    m_pool->start(
        [this, store = m_store, text = std::move(text), board = std::move(board), write]() mutable {
            QString error;
            const Outcome outcome = store->keep(draftfile::encode(std::move(text)), &error, board);
            QMetaObject::invokeMethod(
                this, [this, write, outcome, error] { writeDone(write, int(outcome), error); },
                Qt::QueuedConnection);
        });
}

void DraftKeeper::writeDone(quint64 write, int outcome, const QString& error)
{
    // A wait may have ended this write already, and a newer one may be under way since: only
    // the newest write's answer ends the writing.
    if (write == m_writes)
        m_writing = false;
    report(outcome, error);
    if (m_next && !m_writing) {
        auto [text, board] = std::move(*m_next);
        m_next.reset();
        startWrite(std::move(text), std::move(board));
    }
}

void DraftKeeper::report(int outcome, const QString& error)
{
    switch (Outcome(outcome)) {
    case Outcome::Written:
        Q_EMIT written();
        break;
    case Outcome::Failed:
        if (!m_warnedFolder) {
            m_warnedFolder = true;
            Q_EMIT warning(
                QStringLiteral("Brellin cannot keep a draft of your writing in %1: %2. Your "
                               "writing stays in the typing box; save it to keep it.")
                    .arg(QDir::toNativeSeparators(m_store->folder()), error));
        }
        break;
    case Outcome::TooLarge:
        if (!m_warnedSize) {
            m_warnedSize = true;
            Q_EMIT warning(QStringLiteral("Your writing is over %1 MB, more than a draft keeps; "
                                          "no newer draft of it is kept. Save it to keep it.")
                               .arg(draftfile::sizeCap / (1024 * 1024)));
        }
        break;
    case Outcome::Unchanged:
    case Outcome::Removed:
        break;
    }
}

bool DraftKeeper::settle()
{
    const bool pending = m_pause->isActive() || m_longest->isActive() || m_next;
    m_pause->stop();
    m_longest->stop();
    m_next.reset();
    waitForWrites();
    return pending;
}

void DraftKeeper::waitForWrites()
{
    m_pool->waitForDone();
    m_writing = false;
}

QString DraftKeeper::rawText() const
{
    return m_box->document()->toRawText();
}
