// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pad/textreader.h"

#include "common/cp1252.h"
#include "common/systemreason.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace textreader {
namespace {

using Status = Result::Status;

Result refused(Status status, QString reason)
{
    Result result;
    result.status = status;
    result.reason = std::move(reason);
    return result;
}

// Tab, line feed and form feed are text; CR never reaches here.
bool isControl(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\f') || (c >= 0x7F && c < 0xA0);
}

// UTF-16 in the byte order its mark gives: whole code units, every surrogate in a pair.
std::optional<QString> fromUtf16(QByteArrayView bytes, QStringDecoder::Encoding encoding)
{
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless |
                                         QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return std::nullopt;
    }
    return text;
}

// Why text with this character in this line is no text.
QString controlReason(qint64 line, char16_t c)
{
    if (c == 0)
        return QStringLiteral("it is not a text file: line %1 holds a NUL character").arg(line);
    // Named as the Unicode charts name a character: "U+001B".
    return QStringLiteral("it is not a text file: line %1 holds the control character U+%2")
        .arg(line)
        .arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'));
}

} // namespace

QString tooLargeReason(qint64 maxBytes)
{
    if (maxBytes % (qint64(1) << 20) == 0)
        return QStringLiteral("it is larger than %1 MB").arg(maxBytes >> 20);
    return QStringLiteral("it is larger than %1 bytes").arg(maxBytes);
}

Result decode(QByteArrayView bytes)
{
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const auto encoding =
            bytes[0] == '\xFF' ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
        std::optional<QString> utf16 = fromUtf16(bytes.sliced(2), encoding);
        if (!utf16)
            return refused(Status::NotText,
                           QStringLiteral("it is not a text file: it begins as UTF-16 but is not "
                                          "valid UTF-16"));
        text = std::move(*utf16);
    } else {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        // A second byte-order mark after the first is text, as it is in a word list.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        text = utf8.decode(bytes);
        if (utf8.hasError())
            text = decodeCp1252(bytes);
    }

    // Line ends become line feeds in place, and every character is looked at once.
    QChar* data = text.data();
    const qsizetype size = text.size();
    qsizetype kept = 0;
    qint64 line = 1;
    for (qsizetype i = 0; i < size; ++i) {
        char16_t c = data[i].unicode();
        if (c == u'\r') {
            if (i + 1 < size && data[i + 1] == u'\n')
                ++i;
            c = u'\n';
        }
        if (c == u'\n') {
            ++line;
        } else if (isControl(c)) {
            return refused(Status::NotText, controlReason(line, c));
        }
        data[kept++] = QChar(c);
    }
    text.truncate(kept);
    // The line end that a saved file has after its text.
    if (text.endsWith(u'\n'))
        text.chop(1);
    Result result;
    result.text = std::move(text);
    return result;
}

Result read(const QString& path, qint64 maxBytes)
{
    // O_NONBLOCK: a pipe in the file's place must not hold up the open.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return refused(Status::Unreadable, systemReason(errno));
    struct FdCloser
    {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat info = {};
    if (::fstat(fd, &info) != 0)
        return refused(Status::Unreadable, systemReason(errno));
    if (S_ISDIR(info.st_mode))
        return refused(Status::NotAFile, QStringLiteral("it is a folder, not a file"));
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode))
        return refused(Status::NotAFile, QStringLiteral("it is a device, not a file"));
    if (!S_ISREG(info.st_mode))
        return refused(Status::NotAFile, QStringLiteral("it is not a regular file"));
    if (info.st_size > maxBytes)
        return refused(Status::TooLarge, tooLargeReason(maxBytes));

    // One byte more than the limit is room enough to see a file that grew past it meanwhile.
    QByteArray bytes(qsizetype(std::min<qint64>(info.st_size, maxBytes) + 1), Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > maxBytes)
                break;
            bytes.resize(
                qsizetype(std::min<qint64>(std::max<qint64>(done * 2, 4096), maxBytes + 1)));
        }
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return refused(Status::Unreadable, systemReason(errno));
        if (got == 0)
            break;
        done += got;
    }
    if (done > maxBytes)
        return refused(Status::TooLarge, tooLargeReason(maxBytes));
    bytes.truncate(done);
    return decode(bytes);
}

} // namespace textreader
