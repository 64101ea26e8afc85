// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// What the writing was written to, kept beside its draft: the three suggestion boxes as they
// stood and the stopwatch's count. A small JSON file of its own, so that the draft itself stays
// plain text that any editor opens.
struct DraftBoard
{
    QString firstWords;
    QString otherWords;
    QString subject;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    QByteArray encode() const;
    // Nothing for bytes that are not such a file, or hold a count out of the stopwatch's range.
    static std::optional<DraftBoard> decode(const QByteArray& bytes);
    // The same as one JSON object, for a file that keeps several.
    QJsonObject toJson() const;
    static std::optional<DraftBoard> fromJson(const QJsonObject& board);

    bool operator==(const DraftBoard&) const = default;
};
