// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/linereader.h"

#include <utility>

namespace wordlist {
namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F. The five bytes that it leaves undefined
// keep their C1 code points, as Windows itself maps them, so no byte is ever dropped.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString decodeCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        *out++ =
            (byte >= 0x80 && byte < 0xA0) ? QChar(cp1252High[byte - 0x80]) : QChar(char16_t(byte));
    }
    return text;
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
    if (!m_utf8Error)
        return;
    qsizetype start = 0;
    for (size_t i = 0; i < size_t(m_result.count); ++i) {
        m_slots[i] = decodeCp1252(QByteArrayView(m_kept).sliced(start, m_ends[i] - start));
        start = m_ends[i];
    }
}

bool LineReader::endLine(QByteArrayView last)
{
    ++m_lineNumber;
    const bool tooLong = m_lineBytes + last.size() > maxLineBytes;
    m_inLine = false;
    m_lineBytes = 0;
    if (tooLong) {
        m_pending.clear();
        if (m_result.longLines.size() < namedLongLines)
            m_result.longLines.append(m_lineNumber);
        ++m_result.longLineCount;
        return true;
    }
    if (m_result.count == capacity) {
        m_result.status = LoadResult::Status::TooManyLines;
        return false;
    }
    if (!m_pending.isEmpty()) {
        m_pending.append(last);
        last = m_pending;
    }
    if (!m_utf8Error) {
        m_slots[size_t(m_result.count)] = m_utf8.decode(last);
        m_utf8Error = m_utf8.hasError();
    }
    m_kept.append(last);
    m_ends.push_back(m_kept.size());
    ++m_result.count;
    m_pending.clear();
    return true;
}

} // namespace wordlist
