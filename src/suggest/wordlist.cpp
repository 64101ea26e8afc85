#include "suggest/wordlist.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Follows the lines of a file as its bytes arrive (a line ends at CR, CR LF or LF; a terminator
// at the very end adds no empty line), so that reading stops
// as soon as the outcome is known: at the first byte of a line beyond the slots, or where a line
// passes maxLineBytes. However large the file, no more of it is read than that.
class LineScanner
{
public:
    enum class Outcome { Open, Full, LineTooLong };

    // Scans the bytes not seen yet; the bytes seen before must be unchanged.
    Outcome scan(QByteArrayView bytes)
    {
        // A leading byte-order mark is no part of the text.
        if (m_pos == 0 && bytes.startsWith("\xEF\xBB\xBF"))
            m_pos = m_lineStart = 3;
        const char* const data = bytes.data();
        const qsizetype size = bytes.size();
        qsizetype pos = m_pos;
        Outcome outcome = Outcome::Open;
        while (pos < size) {
            if (m_afterCr) {
                m_afterCr = false;
                if (data[pos] == '\n') {
                    m_lineStart = ++pos;
                    continue;
                }
            }
            if (pos == m_lineStart && ++m_lines > capacity) {
                outcome = Outcome::Full;
                break;
            }
            // A tight run over the line's text to its end, the end of the bytes or the limit.
            const qsizetype stop = std::min(size, m_lineStart + maxLineBytes + 1);
            while (pos < stop && data[pos] != '\r' && data[pos] != '\n')
                ++pos;
            if (pos == stop) {
                if (pos - m_lineStart > maxLineBytes) {
                    pos = m_lineStart + maxLineBytes;
                    outcome = Outcome::LineTooLong;
                }
                break;
            }
            m_afterCr = data[pos] == '\r';
            m_lineStart = ++pos;
        }
        m_pos = pos;
        return outcome;
    }

    // How many of the bytes hold the lines that fit in the slots.
    qsizetype end() const { return m_pos; }
    // The number of the line being scanned, from 1.
    int line() const { return m_lines; }

private:
    qsizetype m_pos = 0;
    qsizetype m_lineStart = 0;
    int m_lines = 0;
    bool m_afterCr = false;
};

// Cuts the bytes into entries, one a line, into slots 0 upwards, and decodes each straight into
// its slot, so no copy of the whole text is ever made. A line ends at CR, CR LF or LF; a
// terminator at the very end adds no empty entry; an empty line is an entry; nothing is trimmed.
// The text is UTF-8 with a leading byte-order mark dropped or, where the bytes are not valid
// UTF-8, Windows-1252, the single-byte set such lists are often written in. CR and LF bytes never
// occur inside a UTF-8 sequence, so the lines decode as the whole text would.
int decodeLines(QByteArrayView bytes, Slots& slots)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    const auto eachLine = [bytes](auto take) {
        const char* line = bytes.data();
        const char* const end = line + bytes.size();
        while (line < end) {
            const char* eol = line;
            while (eol < end && *eol != '\r' && *eol != '\n')
                ++eol;
            take(QByteArrayView(line, eol));
            line = eol;
            if (line < end && *line++ == '\r' && line < end && *line == '\n')
                ++line;
        }
    };
    // Stateless, so that a sequence cut off at a line's end counts as an error instead of being
    // held back as pending input and dropped; a second mark stays as text; one error anywhere
    // makes the whole file Windows-1252.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    int count = 0;
    eachLine([&](QByteArrayView line) { slots[count++] = utf8.decode(line); });
    if (!utf8.hasError())
        return count;
    count = 0;
    eachLine([&](QByteArrayView line) { slots[count++] = decodeCp1252(line); });
    return count;
}

} // namespace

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

    QByteArray bytes;
    LineScanner lines;
    LineScanner::Outcome outcome = LineScanner::Outcome::Open;
    char buffer[65536];
    while (outcome == LineScanner::Outcome::Open) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            result.status = LoadResult::Status::Unreadable;
            result.reason = systemReason(errno);
            return result;
        }
        bytes.append(buffer, got);
        outcome = lines.scan(bytes);
    }

    if (outcome == LineScanner::Outcome::LineTooLong) {
        result.status = LoadResult::Status::Unreadable;
        result.reason = QStringLiteral("line %1 is too long for a word list (more than %2 bytes)")
                            .arg(lines.line())
                            .arg(maxLineBytes);
        return result;
    }
    // Only the lines that fit are decoded, so that what follows them cannot change how they read.
    result.count = decodeLines(QByteArrayView(bytes).first(lines.end()), slots);
    if (outcome == LineScanner::Outcome::Full) {
        result.status = LoadResult::Status::TooLong;
        result.reason = QStringLiteral("more than 5001 lines: only the first 5001 are used");
    }
    return result;
}

} // namespace wordlist
