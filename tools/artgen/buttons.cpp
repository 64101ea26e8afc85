// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Glossy picture buttons: rounded face with a vertical gradient, a gloss over
// the upper half, a thin rim and centred capitals.
#include "artwork.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace artgen {

namespace {

constexpr double StripWidth = 7;

QFont fittedFont(const ButtonStyle& style, const Fonts& fonts, QSizeF room, double height)
{
    const int lineCount = int(style.lines.size());
    // Caps take about this share of the height; two lines need a gap between them.
    const double capShare = lineCount > 1 ? 0.26 : 0.37;
    QFont font(fonts.sansBold);
    font.setWeight(QFont::Bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    for (int px = 40; px > 6; --px) {
        font.setPixelSize(px);
        const QFontMetricsF fm(font);
        if (fm.capHeight() > height * capShare)
            continue;
        double widest = 0;
        for (const QString& line : style.lines)
            widest = std::max(widest, fm.horizontalAdvance(line));
        const double tall = fm.capHeight() * (lineCount * 1.5 - 0.5);
        if (widest <= room.width() && tall <= room.height())
            return font;
    }
    return font;
}

void paintLettering(QPainter& p, const QRectF& area, const ButtonStyle& style, const Fonts& fonts,
                    double radius)
{
    // Keep clear of the rounded ends; wide buttons are shown squeezed, so they
    // get a little more air at the sides too.
    const double padding = std::max(radius * 0.3 + 2, area.width() * 0.07);
    const QSizeF room(area.width() - 2 * padding, area.height() - 6);
    const QFont font = fittedFont(style, fonts, room, area.height());
    const QFontMetricsF fm(font);
    const double cap = fm.capHeight();
    const double lineStep = cap * 1.5;
    const int lineCount = int(style.lines.size());
    const double blockHeight = cap + lineStep * (lineCount - 1);
    // Sits a touch high, which reads as centred on a lit button.
    double baseline = area.center().y() - blockHeight / 2 + cap - 0.3;

    const bool lightText = style.text.lightness() > 128;
    const QColor shadow = lightText ? QColor(0, 0, 0, 120) : QColor(255, 255, 255, 110);
    p.setFont(font);
    for (const QString& line : style.lines) {
        // Letter spacing adds trailing space after the last letter; leave it out.
        const double width = fm.horizontalAdvance(line) - font.letterSpacing();
        const QPointF origin(area.center().x() - width / 2, baseline);
        p.setPen(shadow);
        p.drawText(origin + QPointF(0.3, 1.0), line);
        p.setPen(style.text);
        p.drawText(origin, line);
        baseline += lineStep;
    }
}

} // namespace

void paintButton(QPainter& p, QSize size, const ButtonStyle& style, const Fonts& fonts)
{
    const QRectF bounds(QPointF(0, 0), size);
    p.fillRect(bounds, style.corner);

    const double radius = std::min(10.0, std::min(size.width(), size.height()) * 0.25);
    QPainterPath shape;
    shape.addRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);

    // Face.
    QLinearGradient face(0, 0, 0, size.height());
    face.setColorAt(0.0, style.face.lighter(125));
    face.setColorAt(0.5, style.face);
    face.setColorAt(1.0, style.face.darker(135));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(shape);

    p.save();
    p.setClipPath(shape);

    QRectF letteringArea = bounds;
    if (style.paleRightStrip) {
        const QRectF strip(size.width() - StripWidth, 0, StripWidth, size.height());
        QLinearGradient pale(strip.topLeft(), strip.topRight());
        pale.setColorAt(0.0, QColor(246, 214, 206));
        pale.setColorAt(0.5, QColor(255, 240, 234));
        pale.setColorAt(1.0, QColor(236, 200, 190));
        p.fillRect(strip, pale);
        p.fillRect(QRectF(strip.left() - 1, 0, 1, size.height()), style.face.darker(150));
        letteringArea.setRight(strip.left() - 1);
    }

    // Reflected light along the bottom edge.
    const double h = size.height();
    QLinearGradient glow(0, h * 0.6, 0, h);
    QColor glowColor = style.face.lighter(150);
    glowColor.setAlpha(0);
    glow.setColorAt(0.0, glowColor);
    glowColor.setAlpha(110);
    glow.setColorAt(1.0, glowColor);
    p.fillRect(QRectF(0, h * 0.6, size.width(), h * 0.4), glow);
    p.restore();

    // Gloss over the upper half.
    const QRectF glossRect(2, 1.5, letteringArea.width() - 4, h * 0.47);
    QLinearGradient gloss(0, glossRect.top(), 0, glossRect.bottom());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 28));
    const double glossRadius = std::max(1.0, radius - 1.5);
    p.setBrush(gloss);
    p.drawRoundedRect(glossRect, glossRadius, glossRadius);

    // Rim.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(style.face.darker(175), 1));
    p.drawPath(shape);

    paintLettering(p, letteringArea, style, fonts, radius);
}

} // namespace artgen
