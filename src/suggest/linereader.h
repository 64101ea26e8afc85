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
// at the very end adds no empty entry; an empty line is an entry; nothing is trimmed. A line
// longer than maxLineBytes is left out and its number noted, without its bytes ever being kept.
// Each entry is decoded straight into its slot as UTF-8; the kept bytes stay until the end, for
// where the file turns out not to be UTF-8 after all: then every entry is read as Windows-1252,
// the single-byte set such lists are often written in. CR and LF bytes never occur inside a UTF-8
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
    // Cuts the bytes into lines once the byte-order mark is out of the way.
    bool cut(QByteArrayView bytes);
    // Ends the line whose last part this is; its earlier parts wait in m_pending.
    bool endLine(QByteArrayView last);

    Slots& m_slots;
    LoadResult& m_result;
    // Stateless, so that a sequence cut off at a line's end counts as an error instead of being
    // held back as pending input and dropped; a second mark stays as text.
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                    QStringDecoder::Flag::Stateless};
    bool m_utf8Error = false;
    QByteArray m_kept;
    std::vector<qsizetype> m_ends;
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
