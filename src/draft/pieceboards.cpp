// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/pieceboards.h"

#include "common/systemreason.h"
#include "draft/draftfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

const QString pathKey = QStringLiteral("path");
const QString boardKey = QStringLiteral("board");

// A file by its path with links resolved, as long as it is there.
QString keyOf(const QString& path)
{
    const QFileInfo file(path);
    const QString canonical = file.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(file.absoluteFilePath()) : canonical;
}

bool isPiece(const QJsonValue& piece)
{
    return piece.isObject() && piece.toObject().value(pathKey).isString() &&
           piece.toObject().value(boardKey).isObject();
}

// The record as found on disk.
struct Record
{
    // The pieces, oldest first.
    QList<QJsonObject> pieces;
    // Why it cannot be read, where it is there but no file of ours to read: it is left as it is.
    QString unreadable;
    // Its bytes, where some of them are no piece: they are kept aside before it is written anew.
    QByteArray damaged;
};

// The whole of the record, or why it cannot be had; nothing at all where it is missing. No link
// is followed and no pipe or device waited on.
std::optional<QByteArray> readBytes(const QString& file, QString* why)
{
    const int fd =
        ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            *why = systemReason(errno);
        return std::nullopt;
    }
    struct stat info;
    QByteArray bytes;
    if (::fstat(fd, &info) != 0) {
        *why = systemReason(errno);
    } else if (!S_ISREG(info.st_mode)) {
        *why = QStringLiteral("Not a regular file");
    } else if (info.st_size > PieceBoards::sizeCap) {
        *why = QStringLiteral("Larger than the %1 MB it may hold")
                   .arg(PieceBoards::sizeCap / (1024 * 1024));
    } else {
        bytes.resize(qsizetype(info.st_size));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                *why = systemReason(errno);
            if (got <= 0)
                break;
            done += got;
        }
        bytes.truncate(done);
    }
    ::close(fd);
    if (!why->isEmpty())
        return std::nullopt;
    return bytes;
}

Record readRecord(const QString& file)
{
    Record record;
    const std::optional<QByteArray> bytes = readBytes(file, &record.unreadable);
    if (!bytes || bytes->isEmpty())
        return record;
    // As written, a JSON document; where it is not one any more, each piece is still one line.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(*bytes, &error);
    const QJsonValue list = document.object().value(QStringLiteral("pieces"));
    if (error.error == QJsonParseError::NoError && list.isArray()) {
        for (const QJsonValue piece : list.toArray()) {
            if (isPiece(piece))
                record.pieces.append(piece.toObject());
            else
                record.damaged = *bytes;
        }
        return record;
    }
    record.damaged = *bytes;
    for (QByteArray line : bytes->split('\n')) {
        line = line.trimmed();
        if (line.endsWith(','))
            line.chop(1);
        const QJsonDocument piece = QJsonDocument::fromJson(line);
        if (piece.isObject() && isPiece(piece.object()))
            record.pieces.append(piece.object());
    }
    return record;
}

} // namespace

PieceBoards::PieceBoards(const QString& folder, std::function<DraftBoard()> board, QObject* parent)
    : QObject(parent), m_folder(folder), m_board(std::move(board))
{
    setObjectName(QStringLiteral("pieceBoards"));
}

QString PieceBoards::filePath() const
{
    return m_folder + QStringLiteral("/pieces.json");
}

QString PieceBoards::damagedPath() const
{
    return filePath() + QStringLiteral(".damaged");
}

void PieceBoards::remember(const QString& path)
{
    const QString file = filePath();
    QString error;
    if (!draftfile::makeFolder(m_folder, &error)) {
        warn(m_folder, error);
        return;
    }
    // Another Brellin that saves at the same moment waits its turn, so that neither writes over
    // the other's piece; one that holds the lock for longer than that is no reason to keep
    // nothing.
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.tryLock(2000);

    Record record = readRecord(file);
    if (!record.unreadable.isEmpty()) {
        // Something in its place that is no record of ours, or one that cannot be read: writing
        // over it could lose what it holds.
        warn(file, record.unreadable);
        return;
    }
    // What could not be read stays aside for a person to look at; the pieces that could be read
    // are kept on.
    if (!record.damaged.isEmpty() && !draftfile::write(damagedPath(), record.damaged, &error)) {
        warn(damagedPath(), error);
        return;
    }
    QList<QJsonObject>& pieces = record.pieces;
    const QString key = keyOf(path);
    pieces.removeIf([&key](const QJsonObject& piece) { return piece.value(pathKey) == key; });
    pieces.append(QJsonObject{{pathKey, key}, {boardKey, m_board().toJson()}});

    // One piece a line, so that the size is known without writing the whole again, and a damaged
    // line costs that piece alone. The oldest go first where there are too many, or too many
    // bytes; a piece too large alone is not kept.
    const QByteArray head = "{\"pieces\": [\n";
    const QByteArray tail = "\n]}\n";
    QList<QByteArray> lines;
    qint64 size = head.size() + tail.size();
    for (auto piece = pieces.crbegin(); piece != pieces.crend() && lines.size() < capacity;
         ++piece) {
        QByteArray line = QJsonDocument(*piece).toJson(QJsonDocument::Compact);
        if (size + line.size() + 2 > sizeCap) {
            if (piece == pieces.crbegin())
                continue;
            break;
        }
        size += line.size() + 2;
        lines.prepend(std::move(line));
    }
    const QByteArray bytes = head + lines.join(",\n") + tail;
    if (!draftfile::write(file, bytes, &error))
        warn(file, error);
}

void PieceBoards::warn(const QString& where, const QString& error)
{
    if (std::exchange(m_warned, true))
        return;
    Q_EMIT warning(QStringLiteral("Brellin cannot keep the prompts of your saved writing in %1: "
                                  "%2. Your writing is saved; its prompts will not come back "
                                  "when you open it.")
                       .arg(QDir::toNativeSeparators(where), error));
}

std::optional<DraftBoard> PieceBoards::boardOf(const QString& path) const
{
    const QString key = keyOf(path);
    const QList<QJsonObject> pieces = readRecord(filePath()).pieces;
    for (auto piece = pieces.crbegin(); piece != pieces.crend(); ++piece)
        if (piece->value(pathKey).toString() == key)
            return DraftBoard::fromJson(piece->value(boardKey).toObject());
    return std::nullopt;
}
