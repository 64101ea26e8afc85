// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch's handlers: the one-second tick and the TIMER ON, TIMER OFF and ZERO pictures.
#include "app/picturebutton.h"
#include "app/writeideas.h"
#include "stopwatch/stopwatch.h"

#include <QLineEdit>

void writeideas::Timer1_Timer()
{
    stopwatch::tick(state.secs, state.mins, state.hrs, state.timing);
    Txthours->setText(QString::number(state.hrs));
    txtseconds->setText(QString::number(state.secs));
    txtmins->setText(QString::number(state.mins));
}

void writeideas::Imgwatch_Click()
{
    state.timing = 1;
    Imgwatch->hide();
    Imgwatchoff->show();
}

void writeideas::Imgwatchoff_Click()
{
    state.timing = 0;
    Imgwatchoff->hide();
    Imgwatch->show();
}

void writeideas::Imgzero_Click()
{
    // The boxes keep the old values until the next tick.
    state.timing = 0;
    Imgwatchoff->hide();
    Imgwatch->show();
    state.mins = 0;
    state.hrs = 0;
    state.secs = 0;
}
