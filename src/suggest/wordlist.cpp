// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/wordlist.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Cuts a file's bytes into entries as they arrive, one entry a line, into slots 0 upwards. A line
// ends at CR, CR LF or LF; a terminator at the very end adds no empty entry; an empty line is an
// entry; nothing is trimmed. A line longer than maxLineBytes is left out and its number noted,
// without its bytes ever being kept. Each entry is decoded straight into its slot as UTF-8; the
// kept bytes stay until the end, for where the file turns out not to be UTF-8 after all: then
// every entry is read as Windows-1252, the single-byte set such lists are often written in. CR
// and LF bytes never occur inside a UTF-8 sequence, so the lines decode as the whole text would.
class LineReader
{
public:
    LineReader(Slots& slots, LoadResult& result) : m_slots(slots), m_result(result) {}

    // Takes the next bytes of the file. Returns false once the outcome is known: an entry beyond
    // the slots has come, and nothing more needs reading.
    bool feed(QByteArrayView bytes)
    {
        // A leading byte-order mark is no part of the text.
        if (!m_started && bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        m_started = m_started || !bytes.isEmpty();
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

    // The end of what is read: at the end of the file the text after the last terminator is a
    // line of its own. Where reading stopped short of the end, a line cut off there is no entry,
    // though it is noted as left out once it is too long already.
    void finish(bool endOfFile)
    {
        if (m_inLine && (endOfFile || m_lineBytes > maxLineBytes))
            endLine({});
        if (!m_utf8Error)
            return;
        qsizetype start = 0;
        for (int i = 0; i < m_result.count; ++i) {
            m_slots[i] = decodeCp1252(QByteArrayView(m_kept).sliced(start, m_ends[i] - start));
            start = m_ends[i];
        }
    }

private:
    // Ends the line whose last part this is; its earlier parts wait in m_pending.
    bool endLine(QByteArrayView last)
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
        // Stateless, so that a sequence cut off at a line's end counts as an error instead of
        // being held back as pending input and dropped; a second mark stays as text.
        if (!m_utf8Error) {
            m_slots[m_result.count] = m_utf8.decode(last);
            m_utf8Error = m_utf8.hasError();
        }
        m_kept.append(last);
        m_ends.push_back(m_kept.size());
        ++m_result.count;
        m_pending.clear();
        return true;
    }

    Slots& m_slots;
    LoadResult& m_result;
    QStringDecoder m_utf8{QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom |
                                                    QStringDecoder::Flag::Stateless};
    bool m_utf8Error = false;
    QByteArray m_kept;
    std::vector<qsizetype> m_ends;
    QByteArray m_pending;
    qsizetype m_lineBytes = 0;
    qint64 m_lineNumber = 0;
    bool m_started = false;
    bool m_inLine = false;
    bool m_afterCr = false;
};

// "3", "3 and 9", "3, 9 and 12", or "3, 9, 12, 15, 20 and 7 more".
QString lineNumbers(const LoadResult& result)
{
    QStringList numbers;
    for (qint64 line : result.longLines)
        numbers << QString::number(line);
    const qint64 more = result.longLineCount - result.longLines.size();
    if (more > 0)
        return numbers.join(QStringLiteral(", ")) + QStringLiteral(" and %1 more").arg(more);
    const QString last = numbers.takeLast();
    return numbers.isEmpty() ? last
                             : numbers.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// What was left out of a list that was read, in the words of the load warning.
QString leftOut(const LoadResult& result)
{
    QStringList notes;
    if (result.longLineCount == 1)
        notes << QStringLiteral("line %1 is longer than %2 bytes and was left out")
                     .arg(lineNumbers(result))
                     .arg(maxLineBytes);
    else if (result.longLineCount > 1)
        notes << QStringLiteral("lines %1 are longer than %2 bytes and were left out")
                     .arg(lineNumbers(result))
                     .arg(maxLineBytes);
    if (result.status == LoadResult::Status::TooManyLines)
        notes << QStringLiteral("more than %1 lines: only the first %1 are used").arg(capacity);
    if (result.cutShort)
        notes << QStringLiteral("the file is larger than %1 MB: only its first %1 MB were read")
                     .arg(maxFileBytes >> 20);
    return notes.join(QStringLiteral("; "));
}

} // namespace

QStringList dataFolders()
{
    QStringList folders;
    for (const QString& data :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString folder = QDir::cleanPath(data + QStringLiteral("/brellin"));
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

LoadResult load(const QString& fileName, Slots& slots)
{
    LoadResult result;
    // O_NONBLOCK keeps a named pipe in the list's place from blocking the open.
    const int fd = ::open(QFile::encodeName(fileName).constData(),
                          O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        result.status = LoadResult::Status::Unreadable;
        result.reason = systemReason(errno);
        return result;
    }
    struct FdCloser
    {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat info = {};
    if (::fstat(fd, &info) != 0) {
        result.status = LoadResult::Status::Unreadable;
        result.reason = systemReason(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = LoadResult::Status::Unreadable;
        result.reason = S_ISDIR(info.st_mode) ? QStringLiteral("it is a folder, not a file")
                                              : QStringLiteral("it is not a regular file");
        return result;
    }

    LineReader lines(slots, result);
    char buffer[65536];
    qint64 total = 0;
    bool more = true;
    while (more && total < maxFileBytes) {
        const ssize_t got =
            ::read(fd, buffer, size_t(std::min<qint64>(sizeof buffer, maxFileBytes - total)));
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // What was stored so far is no list: the slots are emptied again.
            std::fill(slots.begin(), slots.begin() + result.count, QString());
            result = LoadResult();
            result.status = LoadResult::Status::Unreadable;
            result.reason = systemReason(errno);
            return result;
        }
        total += got;
        more = lines.feed(QByteArrayView(buffer, got));
    }
    result.cutShort = more && total == maxFileBytes && info.st_size > total;
    lines.finish(!result.cutShort);
    result.reason = leftOut(result);
    return result;
}

} // namespace wordlist
