// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "draft/draftfile.h"

#include "common/systemreason.h"
#include "common/typedtext.h"
#include "common/wholefile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace draftfile {

QString stateFolder()
{
    // Qt 6.4 has no standard location for state, so the rule of the XDG base directories is
    // followed here: a relative or empty value is ignored.
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative value is ignored as an unset one: "state" alone gives ~/.local/state here.
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/brellin"));
}

bool makeFolder(const QString& folder, QString* error)
{
    // Each missing folder on the way is made private, as the base directories ask.
    const QString clean = QDir::cleanPath(folder);
    // The search starts at 1 to pass the root's slash; each pass makes one prefix, so "/a/b" gives
    // "/a" then "/a/b", and the pass with no slash left is the last.
    for (qsizetype slash = clean.indexOf(u'/', 1);; slash = clean.indexOf(u'/', slash + 1)) {
        const QString part = slash < 0 ? clean : clean.left(slash);
        const QByteArray name = QFile::encodeName(part);
        if (::mkdir(name.constData(), 0700) == 0) {
            // The umask may have taken bits off; the folder is the user's alone either way.
            ::chmod(name.constData(), 0700);
        } else if (errno != EEXIST) {
            *error = systemReason(errno);
            return false;
        }
        if (slash < 0)
            break;
    }
    const QByteArray name = QFile::encodeName(clean);
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        *error = systemReason(errno);
        return false;
    }
    // stat follows links, so a link to a folder passes, while a plain file of that name fails as
    // not a folder.
    if (!S_ISDIR(info.st_mode)) {
        *error = systemReason(ENOTDIR);
        return false;
    }
    // The user must be able to create entries in the folder and enter it, or no draft could be
    // written there.
    if (::access(name.constData(), W_OK | X_OK) != 0) {
        *error = systemReason(errno);
        return false;
    }
    return true;
}

QByteArray encode(QString rawText)
{
    return typedText(std::move(rawText)).toUtf8();
}

bool write(const QString& path, const QByteArray& bytes, QString* error)
{
    // Nobody else reads a draft.
    return writeWholeFile(path, bytes, error, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

std::optional<std::pair<QByteArray, QDateTime>> readRegular(const QString& path, qint64 cap)
{
    // O_NONBLOCK keeps open from waiting on a pipe, and O_NOFOLLOW fails where the path's last
    // part is a link.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat info;
    // fstat on the open descriptor, so the checks are of the very file then read; an empty file
    // and one over the cap are both refused.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0 ||
        info.st_size > cap) {
        ::close(fd);
        return std::nullopt;
    }
    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
        // A read cut off by a signal is tried again; an end or an error stops with what was read
        // so far, which truncate keeps.
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    ::close(fd);
    bytes.truncate(done);
    // Milliseconds from the modification time: 1 s and 2 500 000 ns give 1002.
    const qint64 msecs = qint64(info.st_mtim.tv_sec) * 1000 + info.st_mtim.tv_nsec / 1000000;
    return std::pair{std::move(bytes), QDateTime::fromMSecsSinceEpoch(msecs)};
}

QString boardPath(const QString& draftPath)
{
    QString path = draftPath;
    // draft-1.txt gives draft-1.board; a name without .txt only gets .board added, so draft gives
    // draft.board.
    if (path.endsWith(QLatin1StringView(".txt")))
        path.chop(4);
    return path + QStringLiteral(".board");
}

std::optional<Kept> read(const QString& path)
{
    std::optional<std::pair<QByteArray, QDateTime>> file = readRegular(path, sizeCap);
    if (!file)
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(file->first);
    // Any invalid UTF-8 refuses the draft, and so does text that decodes to nothing.
    if (decoder.hasError() || text.isEmpty())
        return std::nullopt;
    std::optional<DraftBoard> board;
    // A missing, oversized or damaged board leaves the draft without one instead of refusing it.
    if (const auto boardFile = readRegular(boardPath(path), boardCap))
        board = DraftBoard::decode(boardFile->first);
    return Kept{std::move(text), file->second, std::move(board)};
}

QString broughtBackMessage(const QDateTime& keptAt, bool withBoard)
{
    // The C locale keeps the month name English whatever the user's locale: "13 December at
    // 14:02".
    return QStringLiteral("Brellin closed without saving your writing of %1. It is back in the "
                          "typing box%2")
        .arg(QLocale::c().toString(keptAt, QStringLiteral("d MMMM 'at' HH:mm")),
             withBoard ? QStringLiteral(", with its prompts and the stopwatch's time.")
                       : QStringLiteral("."));
}

} // namespace draftfile
