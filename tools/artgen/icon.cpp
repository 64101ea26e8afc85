// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Program icon: a pen and a question mark on a white tile with a green corner.
#include "artwork.h"

#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace artgen {

namespace {

// At 16 px a drawn icon turns to mush, so that size is placed pixel by pixel.
const char* const SmallIcon[16] = {
    ".oooooooooooooo.", "oGGGGGWWWWWWKKKo", "oGGGGGWWWWWKKKWo", "oGGGGGWWWWKKKWWo",
    "oGGGGGWWWKKKWWWo", "oGGGGGWWKKKWWWWo", "oWWWWWWKKKWWWWWo", "oWWWWWKKKWKKKKWo",
    "oWWWWKKKWKKWWKKo", "oWWWYYYWWWWWWKKo", "oWWYdYWWWWWWKKWo", "oWYYWWWWWWWKKWWo",
    "odWWWWWWWWWKKWWo", "oWWWWWWWWWWWWWWo", "oWWWWWWWWWWKKWWo", ".oooooooooooooo.",
};

// TileBorder, NibYellow and NibDark are shared by the pixel table's palette and the vector
// drawing, so the 16 px icon and the larger sizes use the same colours.
const QColor TileBorder(140, 140, 140);
const QColor Green(34, 204, 52);
const QColor NibYellow(255, 212, 0);
const QColor NibDark(120, 84, 0);

// Each character of the table is looked up in the colour hash; a character missing from it gets
// QHash's default QRgb of 0, which is fully transparent.
QImage smallIcon()
{
    const QHash<char, QRgb> colors{
        {'.', qRgba(0, 0, 0, 0)}, {'o', TileBorder.rgb()}, {'W', qRgb(255, 255, 255)},
        {'G', Green.rgb()},       {'K', qRgb(0, 0, 0)},    {'Y', NibYellow.rgb()},
        {'d', NibDark.rgb()},
    };
    // The palette order follows the fixed key string, so '.' is always index 0 and the indexed
    // image comes out identical on every run.
    QList<QRgb> palette;
    for (const char key : QByteArrayView(".oWGKYd"))
        palette << colors.value(key);

    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x)
            image.setPixel(x, y, colors.value(SmallIcon[y][x]));
    }
    // Every pixel already equals one palette entry, and the dither flags ask Qt not to dither when
    // it maps them to that 8-bit palette.
    return image.convertToFormat(QImage::Format_Indexed8, palette,
                                 Qt::ThresholdDither | Qt::AvoidDither);
}

// The body spans x 16 to 63 and is 12 units tall; the nib curves from the tip at the origin out to
// ±5.5 at x 17, so it overlaps the body's start.
void paintPen(QPainter& p)
{
    // Drawn along +x from the nib tip.
    constexpr double Length = 63;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(16, -6, Length - 16, 12), 5, 5);
    // Repainting the first 6 units as a plain square cancels the rounding on the nib end, so the
    // nib meets a straight edge.
    p.drawRect(QRectF(16, -6, 6, 12));
    p.setBrush(QColor(120, 120, 120));
    // A grey highlight runs from x 24 to 57, inset from both ends of the body.
    p.drawRoundedRect(QRectF(24, -3.6, Length - 30, 2), 1, 1);

    QPainterPath nib(QPointF(0, 0));
    nib.cubicTo(QPointF(5, -1), QPointF(10, -5.5), QPointF(17, -5.5));
    nib.lineTo(17, 5.5);
    nib.cubicTo(QPointF(10, 5.5), QPointF(5, 1), QPointF(0, 0));
    p.setBrush(NibYellow);
    p.setPen(QPen(NibDark, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(nib);
    // The slit is drawn after the filled nib so it lies on top, and it stops at x 10, just short
    // of the hole centred at 11.
    p.setPen(QPen(NibDark, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(2, 0), QPointF(10, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(NibDark);
    p.drawEllipse(QPointF(11, 0), 1.4, 1.4);
}

} // namespace

// Any size up to 16 returns the 16×16 pixel table unchanged, so a request for 8 still yields a 16
// px image.
QImage renderIcon(int size, const Fonts& fonts)
{
    if (size <= 16)
        return smallIcon();

    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Designed on a 64 unit grid.
    p.scale(size / 64.0, size / 64.0);

    // The 1.5 inset keeps the 2-unit border stroke, which is centred on this path, inside the
    // 64-unit canvas: its outer edge lands at 0.5.
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1.5, 1.5, 61, 61), 9, 9);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(tile);

    // The green square spans -10 to 28; clipped to the tile, its top-left follows the tile's
    // rounding and only its own lower-right corner stays visible.
    p.save();
    p.setClipPath(tile);
    p.setBrush(Green);
    p.drawRoundedRect(QRectF(-10, -10, 38, 38), 6, 6);
    p.restore();

    // The border is stroked after the white and green fills so it covers the green edge along the
    // tile.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(TileBorder, 2));
    p.drawPath(tile);

    // The nib tip sits at (10, 54) and rotating by -45 points +x up and to the right, so the
    // 63-unit pen ends near (54.5, 9.5).
    p.save();
    p.translate(10, 54);
    p.rotate(-45);
    paintPen(p);
    p.restore();

    QFont font(fonts.sansBold);
    font.setWeight(QFont::Bold);
    font.setPixelSize(30);
    // addText puts the glyph's baseline at y 0; shifting by the bounding box centre places the
    // mark's visual centre at (49, 48), whatever the font's metrics.
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF box = mark.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(mark.translated(QPointF(49, 48) - box.center()));
    return image;
}

} // namespace artgen
