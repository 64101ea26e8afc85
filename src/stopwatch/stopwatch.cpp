// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "stopwatch/stopwatch.h"

#include "stopwatch/tick.h"

#include <QLineEdit>

Stopwatch::Stopwatch(QLineEdit* hours, QLineEdit* minutes, QLineEdit* seconds, QWidget* onPicture,
                     QWidget* offPicture, QObject* parent)
    : QObject(parent), m_hours(hours), m_minutes(minutes), m_seconds(seconds),
      m_onPicture(onPicture), m_offPicture(offPicture)
{
    setObjectName(QStringLiteral("stopwatch"));
}

void Stopwatch::tick()
{
    stopwatch::tick(m_state.secs, m_state.mins, m_state.hrs, m_state.timing);
    m_hours->setText(QString::number(m_state.hrs));
    m_seconds->setText(QString::number(m_state.secs));
    m_minutes->setText(QString::number(m_state.mins));
}

void Stopwatch::start()
{
    m_state.timing = 1;
    showPicture();
}

void Stopwatch::stop()
{
    m_state.timing = 0;
    showPicture();
}

void Stopwatch::zero()
{
    m_state.timing = 0;
    showPicture();
    m_state.mins = 0;
    m_state.hrs = 0;
    m_state.secs = 0;
}

void Stopwatch::showPicture()
{
    // Hidden first, so that the two are never both to be seen.
    (isRunning() ? m_onPicture : m_offPicture)->hide();
    (isRunning() ? m_offPicture : m_onPicture)->show();
}
