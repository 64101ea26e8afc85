// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class Announcer;
class Countdown;
class Settings;
class StatusLine;
class QWidget;

// The countdown a writer sets for timed writing: asks for the minutes, shows the time left in
// the status line, and at zero rings, says "Time is up" with the words written since it started,
// and shows a box that never takes the keyboard, so that the writing goes on. A countdown lives
// for one run: it is kept neither in the draft nor in the settings, only its last length is.
class CountdownAlarm : public QObject
{
    Q_OBJECT

public:
    static constexpr int shortest = 1;  // minutes
    static constexpr int longest = 180; // minutes
    static constexpr int firstOffer = 10;

    CountdownAlarm(Countdown* countdown, StatusLine* status, Settings* settings,
                   Announcer* announcer, QWidget* window);

    // Takes the length last used from the settings, once they are read.
    void restore();

    // The command's key: asks for the minutes and starts, or pauses or resumes a countdown that
    // is on. Gives what a screen reader hears.
    QString startOrPause();
    QString cancel();
    // Where the countdown is, for F8; nothing when none is on.
    QString said() const;

    // The minutes the next question offers.
    int offered() const { return m_offered; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLeft();
    void timeIsUp();
    void showBoxWhenNoDialog();

    Countdown* m_countdown;
    StatusLine* m_status;
    Settings* m_settings;
    Announcer* m_announcer;
    QWidget* m_window;
    int m_offered = firstOffer;
    qsizetype m_wordsAtStart = 0;
    // What the box says once no modal dialog stands in its way, and the dialog it waits for.
    QStringList m_boxesWaiting;
    QPointer<QWidget> m_waitingFor;
};
