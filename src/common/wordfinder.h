// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

// The words of a text, by the one rule that the word count and the spelling share. A word is a
// run of letters or digits; an apostrophe or a hyphen inside it, and a point or a comma between
// two digits, keep it one word ("don't", "well-known", "3.5"); any other character ends it
// ("end.Then" is two). Each character of a script written without spaces between words
// (Chinese, Japanese, Thai, Lao, Khmer, Myanmar, Yi) is a word of its own. Combining marks
// belong to the character before them and never count alone.
class WordFinder
{
public:
    explicit WordFinder(QStringView text) : m_text(text) {}

    // Moves on to the next word; false when there is none.
    bool next();

    // The word found, as positions in the text: from start() up to but not including end().
    qsizetype start() const { return m_start; }
    qsizetype end() const { return m_end; }
    QStringView word() const { return m_text.sliced(m_start, m_end - m_start); }
    // Whether it holds a digit ("3.5", "mp3").
    bool hasDigit() const { return m_hasDigit; }
    // Whether it is a character of a script written without spaces.
    bool isUnspaced() const { return m_unspaced; }

    // How many words the text holds.
    static qsizetype count(QStringView text);

private:
    QStringView m_text;
    qsizetype m_pos = 0;
    qsizetype m_start = 0;
    qsizetype m_end = 0;
    bool m_hasDigit = false;
    bool m_unspaced = false;
};
