// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTextCharFormat>

class QPlainTextEdit;
class QTextBlock;
class QTimer;
class Speller;

// Gives the misspelt words of a plain-text box the red wavy underline. The underline is a format
// of each paragraph's layout, as a syntax highlighter's is, never of the document: the text, its
// undo history, its modified flag and its revision stay as typed, and setting it is no edit of
// the document, so that nothing that listens for changes hears of it.
//
// So that checking never holds up typing, a change checks at once only the paragraphs it
// touched up to a small amount of text, and the paragraph being typed in. The rest (after a
// large paste, a draft brought back, a dictionary that has just loaded, a word added) is checked
// in slices of a few milliseconds from the event loop, the text on screen first. Unlike
// QSyntaxHighlighter, which walks every paragraph a change touched and a full-length format list
// for each, it leaves the paragraphs of a large change alone until a slice comes to them.
class SpellHighlighter : public QObject
{
    Q_OBJECT

public:
    SpellHighlighter(QPlainTextEdit* box, Speller* speller);

    // Checks all of the text again, as after a change of dictionary or of the accepted words;
    // an inactive highlighter takes every underline away instead.
    void recheck();
    void setActive(bool active);
    bool isActive() const { return m_active; }

    // Whether every paragraph has been checked since the last change.
    bool isSettled() const;

    // The look of a misspelt word.
    static QTextCharFormat misspeltFormat();

Q_SIGNALS:
    // Every paragraph is checked, after a recheck or a large change.
    void settled();

private:
    void changed(int position, int removed, int added);
    void check(const QTextBlock& block);
    bool isCurrent(const QTextBlock& block) const;
    void checkIfStale(const QTextBlock& block);
    void walkSoon(const QTextBlock& from);
    void walk();

    QPlainTextEdit* m_box;
    Speller* m_speller;
    QTimer* m_walker;
    QTextCharFormat m_format;
    bool m_active = true;
    bool m_walking = false;
    // Raised by every recheck; a paragraph checked under an older one is checked again, as is
    // one never checked.
    int m_generation = 0;
    // Where the slices have come to, and whether a paragraph behind them needs checking again.
    int m_nextBlock = 0;
    bool m_staleBehind = false;
};
