// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/draftboard.h"

#include "stopwatch/tick.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// The keys that toJson() writes and fromJson() requires; the stopwatch's three counts sit in an
// object of their own under stopwatchKey.
const QString firstWordsKey = QStringLiteral("firstWords");
const QString otherWordsKey = QStringLiteral("otherWords");
const QString subjectKey = QStringLiteral("subject");
const QString stopwatchKey = QStringLiteral("stopwatch");

} // namespace

QJsonObject DraftBoard::toJson() const
{
    // The counts go out as JSON numbers, which fromJson() reads back as doubles and checks one by
    // one.
    return QJsonObject{{firstWordsKey, firstWords},
                       {otherWordsKey, otherWords},
                       {subjectKey, subject},
                       {stopwatchKey, QJsonObject{{QStringLiteral("hours"), hours},
                                                  {QStringLiteral("minutes"), minutes},
                                                  {QStringLiteral("seconds"), seconds}}}};
}

QByteArray DraftBoard::encode() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Indented);
}

std::optional<DraftBoard> DraftBoard::decode(const QByteArray& bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    // Bytes that fail to parse, or that parse to an array instead of an object, give nothing.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return fromJson(document.object());
}

std::optional<DraftBoard> DraftBoard::fromJson(const QJsonObject& board)
{
    // A missing or non-object stopwatch reads as an empty object, so each count below is undefined
    // and the board is refused; the loop that follows refuses a board whose three texts are not
    // all JSON strings.
    const QJsonObject stopwatch = board.value(stopwatchKey).toObject();
    for (const QString& key : {firstWordsKey, otherWordsKey, subjectKey})
        if (!board.value(key).isString())
            return std::nullopt;
    // A count the stopwatch could not have shown is no count of ours.
    const auto count = [&stopwatch](const char* key, int highest) -> std::optional<int> {
        const QJsonValue value = stopwatch.value(QLatin1StringView(key));
        const double number = value.toDouble(-1);
        // A count must be a whole JSON number from 0 to highest: 59.5 fails as it differs from 59,
        // 60 minutes fails, 0 passes; the range is checked before the int conversion.
        if (!value.isDouble() || number < 0 || number > highest || number != int(number))
            return std::nullopt;
        return int(number);
    };
    const auto hours = count("hours", stopwatch::maxHours);
    const auto minutes = count("minutes", 59);
    const auto seconds = count("seconds", 59);
    // One bad count refuses the whole board, texts included.
    if (!hours || !minutes || !seconds)
        return std::nullopt;
    return DraftBoard{board.value(firstWordsKey).toString(),
                      board.value(otherWordsKey).toString(),
                      board.value(subjectKey).toString(),
                      *hours,
                      *minutes,
                      *seconds};
}
