// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

class Settings;
class QWidget;

// A number of words to write. The writing's words are measured against it as the status line
// counts them; reaching it is told once, and falling below and coming back tells nothing more
// until a goal is set anew. The goal and the number last asked for are kept for the next start.
class WordGoal : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype smallest = 1;
    static constexpr qsizetype largest = 100000;
    static constexpr qsizetype firstOffer = 300;

    WordGoal(Settings* settings, QWidget* window);

    // Takes the goal kept in the settings, once they are read.
    void restore();

    // The command's key: asks for a number of words, or, with a goal set, offers to clear it.
    // Gives what a screen reader hears.
    QString ask();

    void set(qsizetype words);
    void clear();
    // 0 where no goal is set.
    qsizetype goal() const { return m_goal; }
    qsizetype offered() const { return m_offered; }

    // The writing holds this many words now.
    void count(qsizetype words);
    // Where the writing is against the goal, for F8; nothing without a goal.
    QString said() const;

Q_SIGNALS:
    // The goal or the words against it changed: a goal of 0 is none.
    void progress(qsizetype words, qsizetype goal);
    // The goal was reached, once a goal: the words to say.
    void reached(const QString& said);

private:
    void keep();

    Settings* m_settings;
    QWidget* m_window;
    qsizetype m_goal = 0;
    qsizetype m_offered = firstOffer;
    qsizetype m_words = 0;
    bool m_told = false;
};
