// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/linereader.h"

#include "common/cp1252.h"

#include <algorithm>
#include <utility>

namespace wordlist {
namespace {

bool isBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

constexpr QByteArrayView byteOrderMark("\xEF\xBB\xBF");

} // namespace

bool LineReader::feed(QByteArrayView bytes)
{
    if (m_started)
        return cut(bytes);
    // A leading byte-order mark is no part of the text. Its three bytes may come in more than
    // one read.
    m_head.append(bytes);
    if (m_head.size() < byteOrderMark.size() && byteOrderMark.startsWith(m_head))
        return true;
    m_started = true;
    const QByteArray head = std::exchange(m_head, QByteArray());
    return cut(head.startsWith(byteOrderMark) ? QByteArrayView(head).sliced(3) : head);
}

bool LineReader::cut(QByteArrayView bytes)
{
    const char* data = bytes.data();
    const char* const end = data + bytes.size();
    while (data < end) {
        if (m_afterCr) {
            m_afterCr = false;
            if (*data == '\n' && ++data == end)
                break;
        }
        m_inLine = true;
        const char* eol = data;
        while (eol < end && *eol != '\r' && *eol != '\n')
            ++eol;
        const QByteArrayView part(data, eol);
        if (eol == end) {
            // The line goes on in the next bytes.
            m_lineBytes += part.size();
            if (m_lineBytes <= maxLineBytes)
                m_pending.append(part);
            break;
        }
        m_afterCr = *eol == '\r';
        data = eol + 1;
        if (!endLine(part))
            return false;
    }
    return true;
}

void LineReader::finish(bool endOfFile)
{
    // A file shorter than a byte-order mark that begins like one: its bytes are text.
    if (!m_started && !m_head.isEmpty()) {
        m_started = true;
        cut(std::exchange(m_head, QByteArray()));
    }
    if (m_inLine && (endOfFile || m_lineBytes > maxLineBytes))
        endLine({});

    if (m_cp1252) {
        m_result.count = 0;
        for (size_t i = 0; i < m_lines.size() && m_result.count < capacity; ++i) {
            QString text = decodeCp1252(bytesOf(i));
            if (!isBlank(text))
                m_slots[size_t(m_result.count++)] = std::move(text);
        }
    }
    // Lines after the one that found no slot were never part of the list.
    for (qint64 number : m_longLines) {
        if (m_stopLine && number > m_stopLine)
            break;
        if (m_result.longLines.size() < namedLongLines)
            m_result.longLines.append(number);
        ++m_result.longLineCount;
    }
}

QByteArrayView LineReader::bytesOf(size_t line) const
{
    const qsizetype start = line == 0 ? 0 : m_lines[line - 1].end;
    return QByteArrayView(m_kept).sliced(start, m_lines[line].end - start);
}

bool LineReader::endLine(QByteArrayView last)
{
    const qint64 number = ++m_lineNumber;
    const bool tooLong = m_lineBytes + last.size() > maxLineBytes;
    m_inLine = false;
    m_lineBytes = 0;
    if (tooLong) {
        m_pending.clear();
        m_longLines.push_back(number);
        return true;
    }
    if (!m_pending.isEmpty()) {
        m_pending.append(last);
        last = m_pending;
    }
    m_kept.append(last);
    m_lines.push_back({m_kept.size(), number});
    m_pending.clear();
    last = bytesOf(m_lines.size() - 1);

    if (m_cp1252)
        return isBlank(decodeCp1252(last)) || count(number);
    QString text = m_utf8.decode(last);
    if (m_utf8.hasError()) {
        m_cp1252 = true;
        return recount();
    }
    if (isBlank(text))
        return true;
    if (!count(number))
        return false;
    m_slots[size_t(m_result.count - 1)] = std::move(text);
    return true;
}

bool LineReader::count(qint64 number)
{
    if (m_result.count == capacity) {
        m_result.status = LoadResult::Status::TooManyLines;
        m_stopLine = number;
        return false;
    }
    ++m_result.count;
    return true;
}

bool LineReader::recount()
{
    // A line that is only white space in UTF-8 may hold letters in Windows-1252 (a no-break space
    // is C2 A0, "Â" and a no-break space), so every line read so far is judged again. The slots
    // are filled at the end.
    m_result.count = 0;
    for (size_t i = 0; i < m_lines.size(); ++i)
        if (!isBlank(decodeCp1252(bytesOf(i))) && !count(m_lines[i].number))
            return false;
    return true;
}

} // namespace wordlist
