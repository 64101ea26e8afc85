// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/board.h"

#include <QPaintEvent>
#include <QPainter>

Board::Board(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers every pixel itself; filling the whole board first would write each pixel
    // under the picture twice on every paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Window);
}

void Board::paintEvent(QPaintEvent* event)
{
    // Decoded on first paint, not at start-up, so the splash is not kept waiting. The window face
    // colour shows only where the client area reaches beyond the picture.
    QPainter painter(this);
    m_background.paintAtNaturalSize(painter, event->region(), palette().brush(QPalette::Window),
                                    devicePixelRatioF());
}
