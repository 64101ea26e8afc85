#include "app/board.h"

#include "app/picturebutton.h"

#include <QPainter>

Board::Board(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Window);
}

void Board::paintEvent(QPaintEvent*)
{
    // Decoded on first paint, not at start-up, so the splash is not kept waiting.
    const qreal ratio = devicePixelRatioF();
    if (m_background.isNull() || m_backgroundRatio != ratio) {
        m_background = loadArtwork(QStringLiteral(":/assets/background.jpg"), ratio);
        m_backgroundRatio = ratio;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_background);
}
