// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMouseEvent>
#include <QRect>

// A click as a button takes it: the left button pressed on a control and released inside it. A
// press that is dragged off before the release is no click.
class ClickTracker
{
public:
    void press(const QMouseEvent* event) { m_pressed = event->button() == Qt::LeftButton; }

    // Whether this release ends a click inside the area.
    bool release(const QMouseEvent* event, const QRect& area)
    {
        const bool wasPressed = m_pressed;
        m_pressed = false;
        return wasPressed && event->button() == Qt::LeftButton &&
               area.contains(event->position().toPoint());
    }

private:
    bool m_pressed = false;
};
