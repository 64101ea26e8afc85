// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/artwork.h"

#include <QPainter>
#include <QRegion>

const QPixmap& Artwork::pixmap(qreal devicePixelRatio)
{
    // The kept picture is reused only while the ratio matches; a null one, before first use or
    // after a failed load, is loaded again on each call.
    if (m_pixmap.isNull() || m_ratio != devicePixelRatio) {
        m_pixmap = load(m_resource, devicePixelRatio);
        m_ratio = devicePixelRatio;
    }
    return m_pixmap;
}

void Artwork::paintAtNaturalSize(QPainter& painter, const QRegion& exposed, const QBrush& beyond,
                                 qreal devicePixelRatio)
{
    const QPixmap& picture = pixmap(devicePixelRatio);
    // The area is in logical pixels, so a double-size picture covers the same corner as the single
    // one, and only the exposed rest takes the brush.
    const QRect area(QPoint(0, 0), picture.deviceIndependentSize().toSize());
    for (const QRect& rest : exposed - area)
        painter.fillRect(rest, beyond);
    painter.drawPixmap(0, 0, picture);
}

QPixmap Artwork::load(const QString& resource, qreal devicePixelRatio)
{
    if (devicePixelRatio > 1.0) {
        QString large = resource;
        large.insert(large.lastIndexOf(u'.'), QStringLiteral("@2x"));
        QPixmap pixmap(large);
        if (!pixmap.isNull()) {
            pixmap.setDevicePixelRatio(2.0);
            return pixmap;
        }
    }
    // Reached as well where the double-size file would not load, so the plain picture is drawn at
    // its own ratio.
    return QPixmap(resource);
}
