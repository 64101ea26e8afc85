// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The writer's own words, which the spelling takes as right: one word a line of a UTF-8 file,
// $XDG_DATA_HOME/brellin/dictionary.txt. It is read with the care the word lists get (only a
// regular file, at most 5001 words and 64 MB, no line over 10000 bytes, Windows-1252 where it is
// not UTF-8) and written whole through a temporary file, so that a failure part-way leaves the
// old one as it was.
class PersonalDictionary
{
public:
    explicit PersonalDictionary(QString path) : m_path(std::move(path)) {}

    // $XDG_DATA_HOME/brellin/dictionary.txt, or ~/.local/share/brellin/dictionary.txt where that
    // is unset or not absolute.
    static QString defaultPath();
    QString path() const { return m_path; }

    struct Read
    {
        QStringList words;
        // Why the file could not be read in full, or nothing; a missing file is an empty
        // dictionary, as before the first word is added.
        QString problem;
    };
    // Reads the file; for a worker thread too.
    static Read read(const QString& path);

    // Takes what was read at the start, so that adding a word keeps the others. A file that
    // could not be read in full is never written over: what it holds beyond the words read
    // would be lost.
    void setRead(Read read)
    {
        m_words = std::move(read.words);
        m_mayWrite = read.problem.isEmpty();
    }
    const QStringList& words() const { return m_words; }

    // Adds a word and writes the file. False, with the reason in *problem, where the file cannot
    // be written or the dictionary is full; the word is still added for this run.
    bool add(const QString& word, QString* problem);

private:
    QString m_path;
    QStringList m_words;
    bool m_mayWrite = true;
};
