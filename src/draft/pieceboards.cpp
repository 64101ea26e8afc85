// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/pieceboards.h"

#include "draft/draftfile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>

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

// The pieces kept, oldest first, one compact JSON object each; none where the file is missing,
// damaged or too large.
QList<QJsonObject> readPieces(const QString& file)
{
    QList<QJsonObject> pieces;
    const auto bytes = draftfile::readRegular(file, PieceBoards::sizeCap);
    if (!bytes)
        return pieces;
    const QJsonDocument document = QJsonDocument::fromJson(bytes->first);
    for (const QJsonValue piece : document.object().value(QStringLiteral("pieces")).toArray())
        if (piece.isObject() && piece.toObject().value(pathKey).isString())
            pieces.append(piece.toObject());
    return pieces;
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

void PieceBoards::remember(const QString& path)
{
    const QString file = filePath();
    QString error;
    if (!draftfile::makeFolder(m_folder, &error)) {
        warn(m_folder, error);
        return;
    }
    // Another Brellin that saves at the same moment waits its turn; one that holds the lock for
    // longer than that is no reason to keep nothing.
    QLockFile lock(file + QStringLiteral(".lock"));
    lock.tryLock(2000);

    const QString key = keyOf(path);
    QList<QJsonObject> pieces = readPieces(file);
    pieces.removeIf([&key](const QJsonObject& piece) { return piece.value(pathKey) == key; });
    pieces.append(QJsonObject{{pathKey, key}, {boardKey, m_board().toJson()}});

    // One piece a line, so that the size is known without writing the whole again. The oldest
    // go first where there are too many, or too many bytes; a piece too large alone is not kept.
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
    const QList<QJsonObject> pieces = readPieces(filePath());
    for (auto piece = pieces.crbegin(); piece != pieces.crend(); ++piece)
        if (piece->value(pathKey).toString() == key)
            return DraftBoard::fromJson(piece->value(boardKey).toObject());
    return std::nullopt;
}
