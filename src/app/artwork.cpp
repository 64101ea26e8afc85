// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/artwork.h"

const QPixmap& Artwork::pixmap(qreal devicePixelRatio)
{
    // A null picture means nothing is decoded yet or the last load failed, so a failed load is
    // tried again on the next call; m_ratio starts at 0, so the first call loads.
    if (m_pixmap.isNull() || m_ratio != devicePixelRatio) {
        m_pixmap = load(m_resource, devicePixelRatio);
        m_ratio = devicePixelRatio;
    }
    return m_pixmap;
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
    // A density of 1 or less, or no double-size file: the plain picture at ratio 1.
    return QPixmap(resource);
}
