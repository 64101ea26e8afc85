// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/goalbar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

GoalBar::GoalBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("goalBar"));
    // No focus, so Tab passes over it; the words beside it carry the goal.
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void GoalBar::setPermille(int permille)
{
    // Out-of-range values are clamped, and the same value again costs no repaint.
    permille = std::clamp(permille, 0, 1000);
    if (permille == m_permille)
        return;
    m_permille = permille;
    update();
}

QSize GoalBar::sizeHint() const
{
    // Eight average characters wide and two thirds of a line high, so the bar follows the font's
    // size.
    return {fontMetrics().averageCharWidth() * 8, fontMetrics().height() * 2 / 3};
}

void GoalBar::paintEvent(QPaintEvent*)
{
    QStyleOptionProgressBar bar;
    // initFrom takes the widget's rectangle, palette, state and direction; the range 0 to 1000
    // matches the permille stored.
    bar.initFrom(this);
    bar.minimum = 0;
    bar.maximum = 1000;
    bar.progress = m_permille;
    bar.textVisible = false;
    bar.state |= QStyle::State_Horizontal;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_ProgressBar, &bar, &painter, this);
}
