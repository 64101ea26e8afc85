// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/wordlist.h"

#include "common/systemreason.h"
#include "suggest/linereader.h"

#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wordlist {
namespace {

// "3", "3 and 9", "3, 9 and 12", or "3, 9, 12, 15, 20 and 7 more".
QString lineNumbers(const LoadResult& result)
{
    // leftOut calls this only when some line was left out. For example, twelve long lines with
    // five named give more = 7, and the text "3, 9, 12, 15, 20 and 7 more".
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
    // Each note is joined by "; ". When nothing was left out, the reason stays empty, meaning the
    // whole file became the list.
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

LoadResult load(const QString& fileName, Slots& slots, qsizetype readSize)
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
    // The closer runs on every return below, successful or not, so the descriptor is never left
    // open.
    struct FdCloser
    {
        int fd;
        ~FdCloser() { ::close(fd); }
    } closer{fd};

    struct stat info = {};
    // fstat on the descriptor already open checks the very file that will be read, not whatever
    // the name points at later.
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
    // A size of zero or less still gives a one-byte buffer, so every read can make progress.
    QByteArray buffer(qMax<qsizetype>(readSize, 1), Qt::Uninitialized);
    qint64 total = 0;
    bool more = true;
    while (more && total < maxFileBytes) {
        // Each read is capped at the bytes left under maxFileBytes, so total never goes past it.
        const ssize_t got = ::read(fd, buffer.data(),
                                   size_t(std::min<qint64>(buffer.size(), maxFileBytes - total)));
        if (got == 0)
            break;
        if (got < 0) {
            // A read interrupted by a signal is simply tried again.
            if (errno == EINTR)
                continue;
            // What was stored so far is no list: the slots are emptied again.
            std::fill(slots.begin(), slots.begin() + result.count, QString());
            // Resetting the result also drops the count and any long lines noted, so the failure
            // reports no partial list.
            result = LoadResult();
            result.status = LoadResult::Status::Unreadable;
            result.reason = systemReason(errno);
            return result;
        }
        total += got;
        more = lines.feed(QByteArrayView(buffer.constData(), got));
    }
    // A file of exactly 64 MB is not cut short: its stat size equals what was read. Reading that
    // stopped because the slots were full is not cut short either, since more is then false.
    result.cutShort = more && total == maxFileBytes && info.st_size > total;
    lines.finish(!result.cutShort);
    result.reason = leftOut(result);
    return result;
}

} // namespace wordlist
