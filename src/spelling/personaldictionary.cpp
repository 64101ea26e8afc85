// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/personaldictionary.h"

#include "common/systemreason.h"
#include "common/wholefile.h"
#include "suggest/wordlist.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <memory>
#include <sys/stat.h>

namespace {

// Makes the folder and each missing one on the way, private to the user as the base
// directories ask of the folders they name.
bool makeFolder(const QString& folder, QString* problem)
{
    // Cleaning drops doubled and trailing slashes, so each prefix taken below names a real folder.
    const QString clean = QDir::cleanPath(folder);
    // The search starts past index 0 so the leading slash of an absolute path yields no empty
    // name: "/home/a/.local" makes "/home", then "/home/a", then "/home/a/.local" once no slash is
    // left.
    for (qsizetype slash = clean.indexOf(u'/', 1);; slash = clean.indexOf(u'/', slash + 1)) {
        const QByteArray name = QFile::encodeName(slash < 0 ? clean : clean.left(slash));
        // A folder already there counts as made; the mode applies only to folders made here.
        if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) {
            *problem = systemReason(errno);
            return false;
        }
        if (slash < 0)
            return true;
    }
}

} // namespace

QString PersonalDictionary::defaultPath()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    // Cleaned so that a trailing slash in XDG_DATA_HOME gives no doubled slash.
    return QDir::cleanPath(base + QStringLiteral("/brellin/dictionary.txt"));
}

PersonalDictionary::Read PersonalDictionary::read(const QString& path)
{
    Read result;
    const QFileInfo info(path);
    // A link to nowhere is no missing file: something is in the way of writing one.
    if (!info.exists() && !info.isSymLink())
        return result;
    auto slots = std::make_unique<wordlist::Slots>();
    // Words loaded before a problem are kept, and the reason is passed on beside them.
    const wordlist::LoadResult loaded = wordlist::load(path, *slots);
    QSet<QString> seen;
    for (int i = 0; i < loaded.count; ++i) {
        const QString word = (*slots)[size_t(i)].trimmed();
        // Blank lines are skipped and repeats dropped, keeping first-seen order: "cat", " cat",
        // "dog" give cat, dog.
        if (!word.isEmpty() && !seen.contains(word)) {
            seen.insert(word);
            result.words << word;
        }
    }
    result.problem = loaded.reason;
    return result;
}

bool PersonalDictionary::add(const QString& word, QString* problem)
{
    // A word already there is success with nothing written.
    if (m_words.contains(word))
        return true;
    // At capacity the word is refused and not added.
    if (m_words.size() >= wordlist::capacity) {
        *problem = QStringLiteral("it holds %1 words, as many as it can").arg(wordlist::capacity);
        return false;
    }
    // Added before the write checks, so the word counts for this run even where the file is not
    // written.
    m_words << word;
    if (!m_mayWrite) {
        *problem = QStringLiteral("it could not be read in full, so it is left as it is");
        return false;
    }
    if (!makeFolder(QFileInfo(m_path).path(), problem))
        return false;
    // The whole list is rewritten, one word a line with a final line feed: cat and dog give
    // "cat\ndog\n".
    return writeWholeFile(m_path, m_words.join(u'\n').append(u'\n').toUtf8(), problem);
}
