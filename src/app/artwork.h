// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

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

    // Loads the picture for a density without keeping it.
    static QPixmap load(const QString& resource, qreal devicePixelRatio);

private:
    QString m_resource;
    QPixmap m_pixmap;
    qreal m_ratio = 0;
};
