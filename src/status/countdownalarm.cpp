// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/countdownalarm.h"

#include "common/announcer.h"
#include "common/quietwarning.h"
#include "status/countdown.h"
#include "status/numberdialog.h"
#include "status/settings.h"
#include "status/statusline.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

using namespace std::chrono;

namespace {

// The last minutes chosen: startOrPause writes it and restore reads it.
const QString lengthKey = QStringLiteral("countdownMinutes");

} // namespace

CountdownAlarm::CountdownAlarm(Countdown* countdown, StatusLine* status, Settings* settings,
                               Announcer* announcer, QWidget* window)
    : QObject(window), m_countdown(countdown), m_status(status), m_settings(settings),
      m_announcer(announcer), m_window(window)
{
    setObjectName(QStringLiteral("countdownAlarm"));
    // The words at the start, which the end's words are counted from.
    connect(countdown, &Countdown::started, this,
            [this] { m_wordsAtStart = m_status->wordTotal(); });
    // changed and finished both come from the Countdown, and changed comes first at the end, so
    // showLeft clears the part before timeIsUp sets "Time is up".
    connect(countdown, &Countdown::changed, this, &CountdownAlarm::showLeft);
    connect(countdown, &Countdown::finished, this, &CountdownAlarm::timeIsUp);
}

void CountdownAlarm::restore()
{
    bool ok = false;
    const int kept = m_settings->value(lengthKey).toInt(&ok);
    // A missing, non-numeric or out-of-range value leaves the offer as it was, firstOffer at the
    // start.
    if (ok && kept >= shortest && kept <= longest)
        m_offered = kept;
}

QString CountdownAlarm::startOrPause()
{
    switch (m_countdown->state()) {
    case Countdown::State::Running:
        // Paused before the time is read, so the words give the frozen time left.
        m_countdown->pause();
        return QStringLiteral("Countdown paused with %1 left")
            .arg(StatusLine::timeWords(m_countdown->secondsLeft()));
    case Countdown::State::Paused:
        m_countdown->resume();
        return QStringLiteral("Countdown goes on with %1 left")
            .arg(StatusLine::timeWords(m_countdown->secondsLeft()));
    case Countdown::State::Off:
        break;
    }
    NumberDialog dialog({.title = QStringLiteral("Countdown"),
                         .question = QStringLiteral("&Write for how many minutes?"),
                         .unit = QStringLiteral(" minutes"),
                         .unitOne = QStringLiteral(" minute"),
                         .lowest = shortest,
                         .highest = longest,
                         .offered = m_offered,
                         .choose = QStringLiteral("&Start"),
                         .other = QString()},
                        m_window);
    dialog.setObjectName(QStringLiteral("countdownQuestion"));
    // Cancel starts nothing and keeps no length; the empty string gives a screen reader nothing to
    // say. With no other button, only Chosen or Cancelled can come back.
    if (dialog.exec() != NumberDialog::Chosen)
        return QString();
    m_offered = dialog.value();
    // Kept at once, so that the next question, in this run or a later one, offers the same
    // minutes.
    m_settings->setValue(lengthKey, m_offered);
    m_countdown->start(minutes(m_offered));
    return QStringLiteral("Countdown started: %1").arg(StatusLine::timeWords(minutes(m_offered)));
}

QString CountdownAlarm::cancel()
{
    if (m_countdown->state() == Countdown::State::Off) {
        // After an end the part still says "Time is up", since the Countdown is Off and sends no
        // more changes; a cancel with nothing on takes those words away.
        m_status->showCountdown(QString());
        return QStringLiteral("No countdown is on");
    }
    // The Countdown's changed signal then reaches showLeft, which clears the part.
    m_countdown->cancel();
    return QStringLiteral("Countdown cancelled");
}

QString CountdownAlarm::said() const
{
    const QString left = StatusLine::timeWords(m_countdown->secondsLeft());
    switch (m_countdown->state()) {
    case Countdown::State::Running:
        return QStringLiteral("%1 left on the countdown").arg(left);
    case Countdown::State::Paused:
        return QStringLiteral("%1 left on the paused countdown").arg(left);
    case Countdown::State::Off:
        break;
    }
    return QString();
}

void CountdownAlarm::showLeft()
{
    const QString left = Countdown::clockText(m_countdown->secondsLeft());
    switch (m_countdown->state()) {
    case Countdown::State::Running:
        m_status->showCountdown(QStringLiteral("Time left ") + left);
        return;
    case Countdown::State::Paused:
        m_status->showCountdown(QStringLiteral("Paused, time left ") + left);
        return;
    case Countdown::State::Off:
        // The end says its own; a cancel takes the time away.
        m_status->showCountdown(QString());
        return;
    }
}

void CountdownAlarm::timeIsUp()
{
    // Clamped at zero, since words deleted during the countdown can leave fewer than there were at
    // the start.
    const qsizetype written = std::max<qsizetype>(m_status->wordTotal() - m_wordsAtStart, 0);
    const QString said =
        QStringLiteral("Time is up: %1 in %2")
            .arg(StatusLine::amount(written, "word", "words"),
                 StatusLine::timeWords(duration_cast<seconds>(m_countdown->length())));
    // The sound and the words at once, whatever the writer is doing; the box may wait.
    QApplication::beep();
    m_status->showCountdown(QStringLiteral("Time is up"));
    m_status->showAction(said);
    m_announcer->announce(said);
    // Kept in a list, so that several ends while one dialog stays open each get a box, in order.
    m_boxesWaiting << said + u'.';
    showBoxWhenNoDialog();
}

void CountdownAlarm::showBoxWhenNoDialog()
{
    if (m_boxesWaiting.isEmpty())
        return;
    // A box opened over a modal dialog would stand behind it, or take its keys; it comes once
    // the dialog has closed, and the one after it, if one opens from it.
    if (QWidget* dialog = QApplication::activeModalWidget()) {
        // A new modal dialog moves the filter off the one waited for before. The queued destroyed
        // connection runs once deletion is done, and UniqueConnection stops it being made twice
        // for one dialog.
        if (dialog != m_waitingFor) {
            if (m_waitingFor)
                m_waitingFor->removeEventFilter(this);
            m_waitingFor = dialog;
            dialog->installEventFilter(this);
            connect(dialog, &QObject::destroyed, this, &CountdownAlarm::showBoxWhenNoDialog,
                    Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
        }
        return;
    }
    if (m_waitingFor)
        m_waitingFor->removeEventFilter(this);
    m_waitingFor = nullptr;
    // std::exchange empties the list before any box opens, so texts queued while the boxes show
    // are not thrown away afterwards.
    for (const QString& text : std::exchange(m_boxesWaiting, {}))
        showQuietBox(m_window, QMessageBox::Information, text, QStringLiteral("timeIsUp"));
}

bool CountdownAlarm::eventFilter(QObject* watched, QEvent* event)
{
    // Hide and Close both count, since a dialog may only hide when it is done with.
    if (watched == m_waitingFor &&
        (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        // After the dialog's own handling, when the next modal one, if any, is up.
        QTimer::singleShot(0, this, &CountdownAlarm::showBoxWhenNoDialog);
    // The event always goes on to the dialog; it is watched, never swallowed.
    return QObject::eventFilter(watched, event);
}
