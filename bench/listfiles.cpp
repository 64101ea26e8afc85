// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "listfiles.h"

#include <QByteArray>
#include <QFile>

#include <array>

namespace listfiles {

bool write(const QString& path, int lines, int lineLength)
{
    static constexpr std::array<const char*, 16> words = {
        "the",   "quiet",  "harbour", "lantern", "morning", "letter",  "garden", "silver",
        "clock", "winter", "stone",   "river",   "window",  "orchard", "a",      "promise"};
    QByteArray text;
    // A line can pass lineLength by at most a space and a seven-letter word, then gets CR LF: at
    // most 9 bytes over, inside the 12 reserved.
    text.reserve(qsizetype(lines) * (lineLength + 12));
    // The seed is fixed, so the same arguments always give the same bytes.
    quint32 seed = 12345;
    for (int line = 0; line < lines; ++line) {
        const qsizetype start = text.size();
        while (text.size() - start < lineLength) {
            seed = seed * 1664525u + 1013904223u;
            if (text.size() > start)
                text.append(' ');
            // The word comes from the generator's high bits, whose period is longer than its low
            // bits'.
            text.append(words[(seed >> 16) % words.size()]);
        }
        text.append("\r\n");
    }
    QFile file(path);
    // False when the file cannot be opened or a write is short.
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace listfiles
