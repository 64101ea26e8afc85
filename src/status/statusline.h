// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <chrono>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QTimer;
class QWidget;
class WordCounter;

// The status line below the board: what the last command did, for a few seconds, on the left;
// on the right the file the writing was last saved to, marked while the writing differs from it,
// the typing box's text size and its words. Its parts never take the focus: a screen reader
// reads them, and the keyboard reaches what they tell through the commands' keys.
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
    // The writing is safe in this file.
    void showSaved(const QString& path);
    void showTextSize(qreal points);
    // Characters were added to the writing or taken from it.
    void writingChanged();

    // "312 words", "1 word"; with a selection "40 of 312 words".
    QString words() const;
    // Where the writer is, for F8: the words and the stopwatch's time.
    QString whereYouAre(std::chrono::seconds stopwatch);

    // The words for an amount of time: "1 hour 5 minutes", "0 seconds".
    static QString timeWords(std::chrono::seconds time);

private:
    void refreshSoon();
    void refresh();

    QPlainTextEdit* m_box;
    WordCounter* m_counter;
    QLabel* m_action;
    QLabel* m_file;
    QFrame* m_fileSeparator = nullptr;
    QLabel* m_size;
    QLabel* m_words;
    QTimer* m_refresh;
    QTimer* m_actionTimer;
    QString m_savedPath;
};
