// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSyntaxHighlighter>

class QPlainTextEdit;
class QTimer;
class Speller;

// Gives the misspelt words of a plain-text box the red wavy underline. The underline is the
// layout's, never the document's: the text, its undo history and its modified flag stay as
// typed.
//
// So that checking never holds up typing, only the paragraph being typed, the paragraphs a change
// touched up to a small amount of text, and the text on screen are checked at once. The rest
// (after a large paste, a draft brought back, a dictionary that has just loaded, a word added)
// is checked in slices of a few milliseconds from the event loop, the text on screen first.
class SpellHighlighter : public QSyntaxHighlighter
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

protected:
    void highlightBlock(const QString& text) override;

private:
    void changeStarting(int position, int removed, int added);
    void walk();
    void markChecked(int generation);
    bool isCurrent(const QTextBlock& block) const;
    void checkIfStale(const QTextBlock& block);

    QPlainTextEdit* m_box;
    Speller* m_speller;
    QTimer* m_walker;
    bool m_active = true;
    // Raised by every recheck; a paragraph checked under an older one is checked again.
    int m_generation = 0;
    // How much text the change under way may still check at once.
    qsizetype m_budget = 0;
    bool m_walking = false;
    // Where the slices have come to, and whether a paragraph behind them needs checking again.
    int m_nextBlock = 0;
    bool m_staleBehind = false;
};
