// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/wordlist.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringDecoder>

#include <vector>

namespace wordlist {

// Cuts a file's bytes into entries as they arrive, one entry a line, into slots 0 upwards. A line
// ends at CR, CR LF or LF, also where a CR ends one read and its LF begins the next; a terminator
// at the very end adds no empty entry. A line that is empty or holds only white space (as
// QChar::isSpace has it: spaces, tabs, no-break spaces) is no entry and takes no slot; every
// other line is an entry exactly as it stands, nothing trimmed. A line longer than maxLineBytes
// is left out and its number noted, without its bytes ever being kept.
//
// The text is read as UTF-8, each entry decoded straight into its slot. Where a line turns out
// not to be UTF-8, the whole file is read as Windows-1252 instead, the single-byte set such lists
// are often written in: from its first line, as if it had been read so from the start, which is
// why the bytes of every line are kept until the end. CR and LF bytes never occur inside a UTF-8
// sequence, so the lines decode as the whole text would.
class LineReader
{
public:
    LineReader(Slots& slots, LoadResult& result) : m_slots(slots), m_result(result) {}

    // Takes the next bytes of the file. Returns false once the outcome is known: an entry beyond
    // the slots has come, and nothing more needs reading.
    bool feed(QByteArrayView bytes);

    // The end of what is read: at the end of the file the text after the last terminator is a
    // line of its own. Where reading stopped short of the end, a line cut off there is no entry,
    // though it is noted as left out once it is too long already.
    void finish(bool endOfFile);

private:
    struct Line
    {
        qsizetype end; // where its bytes end in m_kept
        qint64 number; // from 1, counting every line of the file
    };

    // Cuts the bytes into lines once the byte-order mark is out of the way.
    bool cut(QByteArrayView bytes);
    // Ends the line whose last part this is; its earlier parts wait in m_pending.
    bool endLine(QByteArrayView last);
    // Counts one more entry, in line `number`; false when it finds no slot.
    bool count(qint64 number);
    // The Windows-1252 reading: counts the entries among every line read so far, as if the file
    // had been read so from its start.
    bool recount();
    QByteArrayView bytesOf(size_t line) const;

    Slots& m_slots;
    LoadResult& m_result;
    // Stateless, so that a sequence cut off at a line's end counts as an error instead of being
    // held back as pending input and dropped; a second mark stays as text.
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                    QStringDecoder::Flag::Stateless};
    // Some line was not UTF-8: the file is read as Windows-1252.
    bool m_cp1252 = false;
    QByteArray m_kept;
    std::vector<Line> m_lines;
    std::vector<qint64> m_longLines;
    // The line whose entry found no slot; reading ends there.
    qint64 m_stopLine = 0;
    QByteArray m_pending;
    // The first bytes, held back until they show whether the file starts with a byte-order mark.
    QByteArray m_head;
    qsizetype m_lineBytes = 0;
    qint64 m_lineNumber = 0;
    bool m_started = false;
    bool m_inLine = false;
    bool m_afterCr = false;
};

} // namespace wordlist
