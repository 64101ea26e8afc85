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

// The ideas: the three word lists, read at start, and the draws that fill the three suggestion
// boxes from them. First words and subjects may come from one kind of writing alone, chosen while
// the program runs; the other words are shared by every kind.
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

    // The kind of writing to start with, from the choice kept at the last run, before the lists
    // are read: its two lists take the place of the shared ones. A kind that cannot be read is
    // reported among the load problems, once, and every kind is drawn from instead.
    void startWithKind(const QString& kind);
    // Draws first words and subjects from this kind from now on, or from every kind where it is
    // empty. Both lists are read, or neither is taken: what went wrong is given, one line a
    // list, and the lists stay as they were. The boxes keep what they show until the next GO.
    QStringList chooseKind(const QString& kind);
    // The kind drawn from: a folder's name, or empty for every kind.
    QString kind() const { return m_kind; }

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
    // Shows these problems so, under a box named by its object name.
    void showProblems(const QStringList& problems, const QString& objectName);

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
    QString m_kind;
};
