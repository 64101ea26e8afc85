// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <chrono>

class QAction;
class QFrame;
class QLabel;
class GoalBar;
class QPlainTextEdit;
class QStatusBar;
class QTimer;
class QToolButton;
class QWidget;
class WordCounter;

// The status line below the board: what the last command did, for a few seconds, on the left;
// on the right a few commands' controls, the kind of prompt drawn from, the file the writing was
// last saved to, marked while the writing differs from it, the typing box's text size, the
// countdown's time left, its words and the way to a word goal. Its parts never take the focus: a
// screen reader reads them, and the keyboard reaches what they tell and what they do through the
// commands' keys.
class StatusLine : public QObject
{
    Q_OBJECT

public:
    // How long a command's few words stay.
    static constexpr std::chrono::milliseconds actionShown{5000};
    // The count is shown again at most this often while the writing changes.
    static constexpr std::chrono::milliseconds refreshEvery{250};

    // Fills the bar; the box is the writing's.
    StatusLine(QStatusBar* bar, QPlainTextEdit* box);

    // Another part, on the right after the others, such as the spelling's control.
    void addPart(QWidget* part);
    // The same few words a screen reader hears after a command.
    void showAction(const QString& words);
    // A control that runs the action when clicked, after those added before. Its tooltip and
    // description give what the command is and its keys.
    QToolButton* addControl(QAction* action, const QString& caption, const QString& keys);

    // The writing is safe in this file: saved there, or just opened from it.
    void showSaved(const QString& path);
    void showTextSize(qreal points);
    // Characters were added to the writing or taken from it.
    void writingChanged();

    // The countdown's time left, or nothing to hide it.
    void showCountdown(const QString& text);
    // The way to a word goal: "212 of 300 words" beside a bar; a goal of 0 hides it.
    void showGoal(qsizetype written, qsizetype goal);
    // The kind of prompt the suggestions are drawn from.
    void showKind(const QString& name);

    // "312 words", "1 word"; with a selection "40 of 312 words".
    QString words() const;
    // The words of the whole writing, as counted now.
    qsizetype wordTotal() const;
    // Where the writer is, for F8: the words, then what else is given (the goal), the
    // stopwatch's time, and what is given after it (the countdown).
    QString whereYouAre(std::chrono::seconds stopwatch, const QString& beforeStopwatch = {},
                        const QString& afterStopwatch = {});

    // The words for an amount of time: "1 hour 5 minutes", "0 seconds".
    static QString timeWords(std::chrono::seconds time);
    // A number and its noun: "1 word", "12,345 words".
    static QString amount(qint64 n, const char* one, const char* many);

Q_SIGNALS:
    // The words were counted afresh: the total shown now.
    void counted(qsizetype total);
    // The kind shown was clicked.
    void kindClicked();

private:
    void refreshSoon();
    void refresh();

    QPlainTextEdit* m_box;
    WordCounter* m_counter;
    QLabel* m_action;
    QWidget* m_controls;
    QFrame* m_controlsSeparator = nullptr;
    QLabel* m_file;
    QFrame* m_fileSeparator = nullptr;
    QLabel* m_size;
    QLabel* m_words;
    QToolButton* m_kind;
    QLabel* m_countdown;
    QFrame* m_countdownSeparator;
    QWidget* m_goal;
    GoalBar* m_goalBar;
    QLabel* m_goalWords;
    QTimer* m_refresh;
    QTimer* m_actionTimer;
    QString m_savedPath;
};
