// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "suggest/randomdraw.h"
#include "suggest/wordlist.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QWidget;

// The ideas: the three word lists, read once at start, and the draws that fill the three
// suggestion boxes from them.
class Suggester : public QObject
{
    Q_OBJECT

public:
    enum class List { FirstWords, OtherWords, Subjects };

    // The boxes it fills, top to bottom, and the window that a warning about the lists opens
    // over, which is also its parent.
    Suggester(QPlainTextEdit* txtfirstwds, QPlainTextEdit* txtkeyword, QPlainTextEdit* txtsuggest,
              QWidget* window);

    // What goes between the other words.
    void setGap(const QString& gap);
    // The prompts that stand in the boxes until the first GO.
    void writePrompts();
    // A box's prompt: "Press go for first words or Titles".
    static QString promptText(List list);
    // Whether the list's box still shows its prompt.
    bool showsPrompt(List list) const;

    // Reading the lists, each on its own: one that cannot be read is left empty and reported,
    // and the others still load.
    void grabfirstword();
    void grabotherword();
    void grabsuggs();

    // The GO commands: each replaces its box's text with what it draws.
    void drawFirstWords();
    void drawOtherWords();
    void drawSubject();

    // What the list's box shows now.
    QString shown(List list) const;
    // Puts back what the boxes showed in an earlier run.
    void showAgain(const QString& firstWords, const QString& otherWords, const QString& subject);
    // The same while the window is in use: each box's text is replaced as one step of its undo,
    // as a GO replaces it.
    void putBack(const QString& firstWords, const QString& otherWords, const QString& subject);

    // What went wrong while reading the lists, one line a list; empty when all went well.
    QStringList loadProblems() const { return m_loadProblems; }
    // Shows loadProblems() in a warning box over the window, without waiting for it.
    void showLoadProblems();

    int count(List list) const;
    // An entry of a list; the slots beyond its count are empty.
    QString entry(List list, int index) const;
    // The index of the last draw.
    int pick() const { return m_state.pick; }
    QString gap() const { return m_state.gap; }

    // The generator behind the draws; tests give it a frozen clock or a fixed value.
    RandomDraw& randomDraw() { return m_random; }

Q_SIGNALS:
    // A box's text changed: a GO, Bugreport, an undo, or the user's own typing.
    void shownChanged();

private:
    struct State
    {
        wordlist::Slots firstwords;
        wordlist::Slots otherwords;
        wordlist::Slots suggestions;
        int countfirst = 0;
        int countother = 0;
        int countsuggs = 0;
        int pick = 0;
        QString gap;
    };

    void loadList(const char* fileName, wordlist::Slots& list, int& count);
    const wordlist::Slots& slotsOf(List list) const;

    QPlainTextEdit* m_txtfirstwds;
    QPlainTextEdit* m_txtkeyword;
    QPlainTextEdit* m_txtsuggest;
    QWidget* m_window;
    State m_state;
    RandomDraw m_random;
    QStringList m_loadProblems;
};
