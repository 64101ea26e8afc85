// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Splash picture: a blue fountain pen that has just written the program's name.
#include "artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace artgen {

namespace {

const QColor Ground(255, 255, 192);
// The angle is in degrees; on y-down painter coordinates a negative rotation tips +x up and to the
// right. PenLength is the x of the cap's end.
constexpr double PenAngle = -33;
constexpr double PenLength = 232;

// The gradient runs along local y, from -halfWidth to +halfWidth, so its colour bands run the
// length of the pen and shade it across its width.
QLinearGradient acrossPen(double halfWidth, std::initializer_list<std::pair<double, QColor>> stops)
{
    QLinearGradient g(0, -halfWidth, 0, halfWidth);
    for (const auto& [at, color] : stops)
        g.setColorAt(at, color);
    return g;
}

QLinearGradient blueBody(double halfWidth)
{
    return acrossPen(halfWidth, {{0.00, QColor(16, 36, 104)},
                                 {0.18, QColor(70, 120, 220)},
                                 {0.30, QColor(170, 205, 255)},
                                 {0.45, QColor(48, 96, 206)},
                                 {0.85, QColor(22, 48, 140)},
                                 {1.00, QColor(10, 24, 70)}});
}

QLinearGradient gold(double halfWidth)
{
    return acrossPen(halfWidth, {{0.0, QColor(150, 104, 24)},
                                 {0.3, QColor(255, 236, 150)},
                                 {0.6, QColor(206, 152, 44)},
                                 {1.0, QColor(120, 80, 16)}});
}

// The nib runs from the tip at the origin out to ±7.5 at x 36 and closes back on itself; it is
// reused for the fill, the outline and the silhouette.
QPainterPath nibPath()
{
    QPainterPath nib(QPointF(0, 0));
    nib.cubicTo(QPointF(10, -1.5), QPointF(24, -8), QPointF(36, -7.5));
    nib.lineTo(36, 7.5);
    nib.cubicTo(QPointF(24, 8), QPointF(10, 1.5), QPointF(0, 0));
    return nib;
}

// Whole pen outline, used for its shadow.
QPainterPath penSilhouette()
{
    // The nib, the grip rectangle (34–64) and the barrel and cap (60–232) overlap, and
    // simplified() merges them into one outline. Each translucent shadow copy is therefore filled
    // evenly, without darker overlap bands.
    QPainterPath shape = nibPath();
    shape.addRect(QRectF(34, -9, 30, 18));
    shape.addRoundedRect(QRectF(60, -10.5, PenLength - 60, 21), 8, 8);
    return shape.simplified();
}

// Pen drawn along +x with the nib tip at the origin.
void paintPen(QPainter& p)
{
    // The parts are painted back to front: nib, grip, barrel, cap, then rings and clip. The rings
    // at 60–63 and 155–161 cover the seams between the parts.
    p.setPen(Qt::NoPen);

    // Nib with its slit and breather hole.
    p.setBrush(gold(7.5));
    p.drawPath(nibPath());
    p.setPen(QPen(QColor(90, 60, 10), 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(nibPath());
    p.setPen(QPen(QColor(60, 38, 6), 0.9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(1.5, 0), QPointF(22, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 38, 6));
    p.drawEllipse(QPointF(23.5, 0), 1.6, 1.6);
    p.setPen(QPen(QColor(140, 96, 20, 160), 0.5));
    p.setBrush(Qt::NoBrush);
    // drawArc measures angles in sixteenths of a degree; starting at 90° and sweeping 180° draws
    // the left half of the ellipse.
    p.drawArc(QRectF(26, -5, 8, 10), 90 * 16, 180 * 16);

    // Grip section.
    p.setPen(Qt::NoPen);
    p.setBrush(acrossPen(9, {{0.0, QColor(10, 12, 30)},
                             {0.3, QColor(90, 100, 130)},
                             {0.5, QColor(24, 28, 52)},
                             {1.0, QColor(6, 8, 20)}}));
    QPainterPath section(QPointF(34, -7.8));
    section.lineTo(62, -9.5);
    section.lineTo(62, 9.5);
    section.lineTo(34, 7.8);
    section.closeSubpath();
    p.drawPath(section);

    // Barrel and cap.
    p.setBrush(blueBody(10.5));
    p.drawRoundedRect(QRectF(61, -10.5, 96, 21), 2, 2);
    p.setBrush(blueBody(11));
    p.drawRoundedRect(QRectF(160, -11, PenLength - 160, 22), 9, 9);

    // Gold rings.
    p.setBrush(gold(10.5));
    p.drawRect(QRectF(60, -10.2, 3, 20.4));
    p.setBrush(gold(11.5));
    p.drawRoundedRect(QRectF(155, -11.5, 6, 23), 1, 1);
    p.drawEllipse(QRectF(PenLength - 3.5, -4, 6, 8));

    // Clip riding on the cap, ending in a ball.
    p.setBrush(QColor(20, 30, 70, 110));
    // A translucent copy of the clip, 2 units lower, is drawn first so it reads as the clip's
    // shadow.
    p.drawRoundedRect(QRectF(176, -4.5, 52, 6), 3, 3);
    p.setBrush(acrossPen(
        3,
        {{0.0, QColor(170, 120, 30)}, {0.4, QColor(255, 240, 170)}, {1.0, QColor(150, 100, 20)}}));
    p.drawRoundedRect(QRectF(176, -6.5, 52, 5), 2.5, 2.5);
    p.drawEllipse(QPointF(177, -4), 3.5, 3.5);
}

// Ink line that thins out as the nib runs dry.
QPainterPath inkStroke(const QPointF& a, const QPointF& c1, const QPointF& c2, const QPointF& b,
                       double startWidth, double endWidth)
{
    // The curve is sampled at 65 points. At each point the tangent comes from a central difference
    // of ±0.01 in t, clamped at the ends, and is turned into a unit normal. The half width falls
    // linearly with t: with 1.6 and 0.5, t = 0.5 gives 1.05 / 2.
    constexpr int Steps = 64;
    const auto at = [&](double t) {
        const double u = 1 - t;
        return a * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + b * (t * t * t);
    };
    QPolygonF left, right;
    for (int i = 0; i <= Steps; ++i) {
        const double t = double(i) / Steps;
        const QPointF here = at(t);
        const QPointF ahead = at(std::min(1.0, t + 0.01)) - at(std::max(0.0, t - 0.01));
        const double len = std::hypot(ahead.x(), ahead.y());
        const QPointF normal(-ahead.y() / len, ahead.x() / len);
        const double half = (startWidth + (endWidth - startWidth) * t) / 2;
        left << here + normal * half;
        // Prepending builds the right edge in reverse, so left + right traces one closed outline:
        // out along one side and back along the other.
        right.prepend(here - normal * half);
    }
    QPainterPath path;
    path.addPolygon(left + right);
    path.closeSubpath();
    return path;
}

} // namespace

// The stroke, the title and the pen are laid out in a frame rotated about the picture's centre.
// The credit is drawn after both restores, in plain pixel coordinates.
void paintSplash(QPainter& p, QSize size, const Fonts& fonts)
{
    p.fillRect(QRect(QPoint(0, 0), size), Ground);

    p.save();
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.rotate(PenAngle);

    // Everything below is laid out along the pen: x runs towards its cap.
    const QPointF tip(-118, -42);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The stroke starts exactly at the nib tip, and its first control point lies straight below it
    // in the pen's frame.
    p.drawPath(inkStroke(tip, tip + QPointF(0, 88), QPointF(-40, 80), QPointF(80, 60), 1.6, 0.5));

    QFont name(fonts.scriptBold);
    name.setWeight(QFont::Bold);
    name.setPixelSize(74);
    const QFontMetricsF fm(name);
    const QString title = QStringLiteral("Brellin");
    p.setFont(name);
    p.setPen(Qt::black);
    // Subtracting half the advance centres the title on x 6 of the rotated frame, with its
    // baseline at y 32.
    p.drawText(QPointF(6 - fm.horizontalAdvance(title) / 2, 32), title);

    p.save();
    p.translate(tip);
    const QPainterPath silhouette = penSilhouette();
    p.setPen(Qt::NoPen);
    // Four copies, each stepped by (0.8, 1.4) and at alpha 14, build up darker where they overlap,
    // which softens the shadow's edge.
    for (int i = 1; i <= 4; ++i) {
        p.setBrush(QColor(90, 80, 0, 14));
        p.drawPath(silhouette.translated(i * 0.8, i * 1.4));
    }
    paintPen(p);
    p.restore();
    p.restore();

    QFont credit(fonts.script);
    credit.setPixelSize(19);
    p.setFont(credit);
    p.setPen(QColor(20, 20, 20));
    const QString line = QStringLiteral("from the Brellin project");
    const double width = QFontMetricsF(credit).horizontalAdvance(line);
    // The credit is right-aligned 14 px from the right edge, with its baseline 16 px above the
    // bottom.
    p.drawText(QPointF(size.width() - 14 - width, size.height() - 16), line);
}

} // namespace artgen
