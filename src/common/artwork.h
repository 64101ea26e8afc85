// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

class QBrush;
class QPainter;
class QRegion;

// One picture of the artwork as it is drawn at a pixel density: the double-size picture where
// the density calls for it, with its device pixel ratio set so that it keeps its logical size.
// It is decoded on first use, not when its window is made, so that creating a window costs no
// decoding, and again only when the density changes (the window moved to another screen).
class Artwork
{
public:
    explicit Artwork(QString resource) : m_resource(std::move(resource)) {}

    const QString& resource() const { return m_resource; }
    const QPixmap& pixmap(qreal devicePixelRatio);

    // Paints the exposed part of a window's client area: the picture at its natural size in the
    // top-left corner, and the brush only where the area reaches beyond it, so that no pixel is
    // painted twice.
    void paintAtNaturalSize(QPainter& painter, const QRegion& exposed, const QBrush& beyond,
                            qreal devicePixelRatio);

    // Loads the picture for a density without keeping it.
    static QPixmap load(const QString& resource, qreal devicePixelRatio);

private:
    QString m_resource;
    QPixmap m_pixmap;
    qreal m_ratio = 0;
};
