// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>

namespace nuspell {
inline namespace v5 {
class Dictionary;
}
} // namespace nuspell

// Says which words of a text are misspelt, by one Hunspell dictionary (through Nuspell) and the
// words the writer accepted. Words are found as the word count finds them; words with a digit,
// words in capitals alone (acronyms), characters of scripts written without spaces, and web and
// e-mail addresses are not checked. For the GUI thread; the dictionary itself is loaded, and
// suggestions are looked for, on a worker thread.
class Speller
{
public:
    struct Range
    {
        qsizetype start = 0;
        qsizetype end = 0;
        bool operator==(const Range&) const = default;
    };
    using Dictionary = std::shared_ptr<const nuspell::Dictionary>;

    Speller();
    ~Speller();

    // Loads a dictionary from its .aff file (the .dic beside it); for a worker thread. A
    // dictionary loaded before in this process is shared. Throws std::runtime_error, with the
    // reason, where it cannot be loaded.
    static Dictionary load(const QString& affPath);

    // Uses this dictionary from now on; none checks nothing.
    void setDictionary(Dictionary dictionary);
    bool hasDictionary() const { return bool(m_dictionary); }

    // Words that are right whatever the dictionary says: the personal dictionary's and those
    // ignored until the program closes. A word accepted in small letters is also right with a
    // capital first letter, as at the start of a sentence.
    void accept(const QString& word);
    bool isAccepted(QStringView word) const;

    // The misspelt words of a text (a paragraph), in order.
    QList<Range> misspelt(const QString& text);
    bool isMisspelt(QStringView word);

    // Up to seven suggestions for a misspelt word, best first, looked for on a worker thread.
    QFuture<QStringList> suggestions(const QString& word) const;

private:
    Dictionary m_dictionary;
    QSet<QString> m_accepted;
    // What the dictionary said of each word seen: a word comes back often, and a look-up in
    // this is much cheaper than in the dictionary.
    QHash<QString, bool> m_known;
};
