// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// A small bar that fills as the writing nears its word goal, drawn as the style draws a progress
// bar. It is no progress bar to a screen reader, which would read out every change while the
// writer types: the words beside it say the same.
class GoalBar : public QWidget
{
    Q_OBJECT

public:
    explicit GoalBar(QWidget* parent);

    // How far, from 0 to 1000.
    void setPermille(int permille);
    int permille() const { return m_permille; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_permille = 0;
};
