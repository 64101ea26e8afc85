// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spelling/speller.h"

#include "common/wordfinder.h"

#include <QFile>
#include <QPromise>
#include <QRegularExpression>
#include <QThreadPool>

#include <nuspell/dictionary.hxx>

#include <filesystem>
#include <mutex>
#include <stdexcept>

namespace {

// Longer runs of letters are no words to check: a keyboard held down, say.
constexpr qsizetype longestWord = 100;
// The most names suggestions returns for one word.
constexpr int mostSuggestions = 7;
// The cache of words seen starts afresh past this many.
constexpr qsizetype mostKnown = 200000;

// The one dictionary loaded last, kept for the process: a language chosen again, and every
// window a test makes, load it once.
std::mutex lastMutex;
// Both are read and replaced only under lastMutex.
QString lastPath;
Speller::Dictionary lastDictionary;

// True only with at least one capital and no lower-case letter: "NASA" and "X2" are, "NASAs" and
// "123" are not; such words are never reported.
bool inCapitalsAlone(QStringView word)
{
    bool capital = false;
    for (const QChar c : word) {
        if (c.isLower())
            return false;
        capital = capital || c.isUpper();
    }
    return capital;
}

// Web and e-mail addresses, whose parts are no words: "https://...", "www.example.org",
// "name@example.org".
const QRegularExpression& addresses()
{
    // A function-local static, built once on first use even where several threads call at once.
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:\b[a-z][a-z0-9+.-]*://|\bwww\.)\S+|[\w.+-]+@[\w-]+(?:\.[\w-]+)+)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

std::string utf8(QStringView word)
{
    const QByteArray bytes = word.toUtf8();
    // Nuspell takes UTF-8 in a std::string; the length is passed so the bytes are copied as they
    // are.
    return std::string(bytes.constData(), size_t(bytes.size()));
}

} // namespace

Speller::Speller() = default;
Speller::~Speller() = default;

Speller::Dictionary Speller::load(const QString& affPath)
{
    {
        std::lock_guard lock(lastMutex);
        // The cache is checked under the lock, but the load below runs without it, so a slow load
        // holds up no other caller; two loads of one path at once both run, and the later one is
        // kept.
        if (lastPath == affPath && lastDictionary)
            return lastDictionary;
    }
    auto dictionary = std::make_shared<nuspell::Dictionary>();
    try {
        dictionary->load_aff_dic(std::filesystem::path(QFile::encodeName(affPath).toStdString()));
    } catch (const std::exception& error) {
        // Any failure reaches the caller as a std::runtime_error carrying the message.
        throw std::runtime_error(error.what());
    }
    std::lock_guard lock(lastMutex);
    lastPath = affPath;
    lastDictionary = std::move(dictionary);
    return lastDictionary;
}

void Speller::setDictionary(Dictionary dictionary)
{
    m_dictionary = std::move(dictionary);
    // The remembered verdicts came from the old dictionary.
    m_known.clear();
}

void Speller::accept(const QString& word)
{
    m_accepted.insert(word);
}

bool Speller::isAccepted(QStringView word) const
{
    if (m_accepted.contains(word.toString()))
        return true;
    if (word.isEmpty() || !word.front().isUpper())
        return false;
    // A capital at the start is also taken for an accepted lower-case word: with "brellin"
    // accepted, "Brellin" is too, but not the other way round.
    return m_accepted.contains(word.front().toLower() + word.sliced(1).toString());
}

bool Speller::isMisspelt(QStringView word)
{
    // With no dictionary nothing is misspelt.
    if (!m_dictionary || word.size() > longestWord || inCapitalsAlone(word) || isAccepted(word))
        return false;
    const QString key = word.toString();
    // The cache holds, for each exact word, whether it was spelt right.
    if (const auto known = m_known.constFind(key); known != m_known.cend())
        return !known.value();
    bool right = m_dictionary->spell(utf8(word));
    // The typographic apostrophe, for a dictionary that knows only the straight one.
    if (!right && key.contains(u'\u2019'))
        right = m_dictionary->spell(utf8(QString(key).replace(u'\u2019', u'\'')));
    // Emptied whole when full rather than trimmed, which bounds its size.
    if (m_known.size() >= mostKnown)
        m_known.clear();
    m_known.insert(key, right);
    return !right;
}

QList<Speller::Range> Speller::misspelt(const QString& text)
{
    QList<Range> found;
    if (!m_dictionary)
        return found;
    QList<Range> skipped;
    // An address holds a point or an @, so a text without them has none.
    if (text.contains(u'.') || text.contains(u'@') || text.contains(u':')) {
        QRegularExpressionMatchIterator it = addresses().globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            // globalMatch gives matches in order and without overlap, which the walk below relies
            // on.
            skipped.append({match.capturedStart(), match.capturedEnd()});
        }
    }
    WordFinder words(text);
    qsizetype nextSkipped = 0;
    while (words.next()) {
        if (words.hasDigit() || words.isUnspaced())
            continue;
        // Words come in order, so each skipped range is passed over once: those ending at or
        // before the word's start are done with.
        while (nextSkipped < skipped.size() && skipped[nextSkipped].end <= words.start())
            ++nextSkipped;
        // A word overlapping an address is no word to check.
        if (nextSkipped < skipped.size() && skipped[nextSkipped].start < words.end())
            continue;
        if (isMisspelt(words.word()))
            found.append({words.start(), words.end()});
    }
    return found;
}

QFuture<QStringList> Speller::suggestions(const QString& word) const
{
    // Shared with the task, so the promise outlives this call.
    auto promise = std::make_shared<QPromise<QStringList>>();
    QFuture<QStringList> future = promise->future();
    promise->start();
    // The task holds its own copy of the dictionary pointer, so a later setDictionary leaves a
    // running suggestion untouched.
    QThreadPool::globalInstance()->start([promise, word, dictionary = m_dictionary] {
        QStringList result;
        if (dictionary) {
            std::vector<std::string> found;
            const bool curly = word.contains(u'\u2019');
            // Curly apostrophes are straightened for Nuspell and put back on each suggestion
            // below.
            dictionary->suggest(utf8(QString(word).replace(u'\u2019', u'\'')), found);
            for (const std::string& one : found) {
                QString suggestion = QString::fromUtf8(one.data(), qsizetype(one.size()));
                // Written the way the writer writes apostrophes.
                if (curly)
                    suggestion.replace(u'\'', u'\u2019');
                // The word itself and repeats are dropped; the list stops at mostSuggestions.
                if (suggestion != word && !result.contains(suggestion))
                    result << suggestion;
                if (result.size() == mostSuggestions)
                    break;
            }
        }
        // A result is always added, empty with no dictionary, so the future always finishes with
        // one list.
        promise->addResult(result);
        promise->finish();
    });
    return future;
}
