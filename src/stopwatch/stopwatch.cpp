// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stopwatch/stopwatch.h"

#include "stopwatch/tick.h"

#include <QLineEdit>
#include <QTimer>

Stopwatch::Stopwatch(QLineEdit* hours, QLineEdit* minutes, QLineEdit* seconds, QWidget* onPicture,
                     QWidget* offPicture, QObject* parent)
    : QObject(parent), m_hours(hours), m_minutes(minutes), m_seconds(seconds),
      m_onPicture(onPicture), m_offPicture(offPicture), Timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("stopwatch"));
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &Stopwatch::tick);
    Timer1->start();
}

namespace {

// Sets the box's text only where it shows something else: setting the same text again would
// still clear a selection in the box and make a screen reader say the number once more.
void show(QLineEdit* box, qint16 count)
{
    const QString text = QString::number(count);
    if (box->text() != text)
        box->setText(text);
}

} // namespace

void Stopwatch::tick()
{
    stopwatch::tick(m_state.secs, m_state.mins, m_state.hrs, m_state.timing);
    show(m_hours, m_state.hrs);
    show(m_seconds, m_state.secs);
    show(m_minutes, m_state.mins);
}

void Stopwatch::start()
{
    m_state.timing = 1;
    showPicture();
    Q_EMIT scheduleChanged();
}

void Stopwatch::stop()
{
    m_state.timing = 0;
    showPicture();
    Q_EMIT scheduleChanged();
}

void Stopwatch::zero()
{
    m_state.timing = 0;
    showPicture();
    m_state.mins = 0;
    m_state.hrs = 0;
    m_state.secs = 0;
    Q_EMIT scheduleChanged();
}

void Stopwatch::restore(qint16 hours, qint16 minutes, qint16 seconds)
{
    m_state = State{seconds, minutes, hours, 0};
    showPicture();
    show(m_hours, m_state.hrs);
    show(m_seconds, m_state.secs);
    show(m_minutes, m_state.mins);
}

void Stopwatch::showPicture()
{
    // Hidden first, so that the two are never both to be seen.
    (isRunning() ? m_onPicture : m_offPicture)->hide();
    (isRunning() ? m_offPicture : m_onPicture)->show();
}
