// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Main window background: warm gradient, bevelled olive frame and the five
// leather panels the text boxes sit on.
#include "artwork.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace artgen {

namespace {

// One gradient stop: at is a position from 0 to 1 down the window, and color is the colour there.
struct Stop
{
    double at;
    QColor color;
};

// Shared by paintBackground's QLinearGradient and by backgroundColorAt so both give the same
// yellows. The positions must rise from 0.0 to 1.0, because backgroundColorAt searches them in
// order.
const std::array<Stop, 3> GradientStops{{
    {0.0, QColor(245, 170, 30)},
    {0.6, QColor(250, 215, 90)},
    {1.0, QColor(255, 245, 170)},
}};

// backgroundColorAt divides by this height, not by the painted size, so it matches the painted
// gradient only when the window is 722 high.
constexpr double WindowHeight = 722;
constexpr int FrameWidth = 6;
constexpr double RimWidth = 4;
// The rim's outer radius is FaceRadius + RimWidth = 10, so the rim keeps the same 4-pixel width
// around the corners as well.
constexpr double FaceRadius = 6;

// Inclusive pixel rectangles of the dark faces; the program lays its text
// boxes out on exactly these, so they must not move.
const std::array<QRect, 5> PanelFaces{{
    QRect(QPoint(10, 11), QPoint(289, 77)),
    QRect(QPoint(16, 133), QPoint(288, 190)),
    QRect(QPoint(16, 237), QPoint(283, 308)),
    QRect(QPoint(315, 6), QPoint(771, 495)),
    QRect(QPoint(134, 486), QPoint(259, 539)),
}};

// Scrambles the bits with xor-shifts and wrapping multiplications, so nearby inputs give unrelated
// outputs.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

// Gives a fixed value in [0, 1) for each lattice point and seed: the top 53 bits of the hash
// divided by 2^53. The same inputs always give the same value, which keeps the textures
// reproducible.
double hashUnit(std::int64_t x, std::int64_t y, std::uint64_t seed)
{
    const std::uint64_t h = mix(
        seed ^ mix(std::uint64_t(x) * 0x632be59bd9b4e019ull ^ std::uint64_t(y) * 0x85157af5ull));
    return double(h >> 11) * (1.0 / 9007199254740992.0);
}

// Smooth value noise for gentle mottling of the leather.
double valueNoise(double x, double y, std::uint64_t seed)
{
    const double fx = std::floor(x), fy = std::floor(y);
    const auto ix = std::int64_t(fx), iy = std::int64_t(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep weights (3t² − 2t³) give a slope of zero at the cell edges. For example, tx =
    // 0.25 becomes 0.15625, so the noise has no visible seams at the grid lines.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const double a = hashUnit(ix, iy, seed), b = hashUnit(ix + 1, iy, seed);
    const double c = hashUnit(ix, iy + 1, seed), d = hashUnit(ix + 1, iy + 1, seed);
    // Blends a→b and c→d by tx, then blends those two results by ty.
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Pebbled grain: cells of a jittered grid, darker in the creases between them.
double pebble(double x, double y, std::uint64_t seed)
{
    constexpr double Cell = 3.4;
    const double gx = x / Cell, gy = y / Cell;
    const auto cx = std::int64_t(std::floor(gx)), cy = std::int64_t(std::floor(gy));
    double f1 = 1e9, f2 = 1e9;
    // Finds the nearest (f1) and second-nearest (f2) jittered points among the 3×3 cells around
    // the sample.
    for (std::int64_t j = cy - 1; j <= cy + 1; ++j) {
        for (std::int64_t i = cx - 1; i <= cx + 1; ++i) {
            // Each point lies between 0.15 and 0.85 of its cell. The seeds seed and seed + 1 give
            // separate x and y offsets.
            const double px = double(i) + 0.15 + 0.7 * hashUnit(i, j, seed);
            const double py = double(j) + 0.15 + 0.7 * hashUnit(i, j, seed + 1);
            const double d = std::hypot(gx - px, gy - py);
            if (d < f1) {
                f2 = f1;
                f1 = d;
            } else if (d < f2) {
                f2 = d;
            }
        }
    }
    // f2 − f1 is 0 on the border between two cells and grows toward a cell's centre. Scaled by
    // 1/0.35 and clamped, it makes creases 0, giving a shade of 0.80, and cell centres 1, giving
    // 1.02.
    return std::clamp((f2 - f1) / 0.35, 0.0, 1.0);
}

QImage leatherTexture(QSize logical, double scale, std::uint64_t seed)
{
    const QColor base(20, 60, 60);
    // The image is in device pixels. Sampling at pixel centres in logical units makes the @2x
    // texture the same pattern drawn finer. The per-pixel grain at hashUnit(i, j) uses device
    // indices, so that layer differs between scales.
    QImage texture(logical * scale, QImage::Format_RGB32);
    for (int j = 0; j < texture.height(); ++j) {
        auto* line = reinterpret_cast<QRgb*>(texture.scanLine(j));
        const double y = (j + 0.5) / scale;
        for (int i = 0; i < texture.width(); ++i) {
            const double x = (i + 0.5) / scale;
            double shade = 0.80 + 0.22 * pebble(x, y, seed);
            shade += 0.08 * (valueNoise(x / 23, y / 23, seed + 7) - 0.5);
            shade += 0.06 * (hashUnit(i, j, seed + 13) - 0.5);
            const auto channel = [shade](int v) {
                return std::clamp(int(std::lround(v * shade)), 0, 255);
            };
            line[i] = qRgb(channel(base.red()), channel(base.green()), channel(base.blue()));
        }
    }
    return texture;
}

void paintFrame(QPainter& p, QSize size)
{
    const int w = size.width(), h = size.height(), f = FrameWidth;
    const QColor outerLight(214, 204, 120), outerDark(64, 58, 16);
    const QColor innerLight(222, 210, 128), innerDark(74, 66, 20);
    const QColor bodyHigh(150, 138, 52), bodyLow(118, 106, 34);

    // Body: two tones give the moulding a rounded feel.
    p.fillRect(QRect(0, 0, w, f), bodyLow);
    p.fillRect(QRect(0, h - f, w, f), bodyLow);
    p.fillRect(QRect(0, 0, f, h), bodyLow);
    p.fillRect(QRect(w - f, 0, f, h), bodyLow);
    p.fillRect(QRect(1, 1, w - 2, 2), bodyHigh);
    p.fillRect(QRect(1, 1, 2, h - 2), bodyHigh);
    p.fillRect(QRect(f - 3, h - f + 1, w - 2 * f + 6, 2), bodyHigh);
    p.fillRect(QRect(w - f + 1, f - 3, 2, h - 2 * f + 6), bodyHigh);

    // Raised bevel: lit from the upper left.
    p.fillRect(QRect(0, h - 1, w, 1), outerDark);
    p.fillRect(QRect(w - 1, 0, 1, h), outerDark);
    p.fillRect(QRect(0, 0, w - 1, 1), outerLight);
    p.fillRect(QRect(0, 0, 1, h - 1), outerLight);
    p.fillRect(QRect(f - 1, f - 1, w - 2 * f + 2, 1), innerDark);
    p.fillRect(QRect(f - 1, f - 1, 1, h - 2 * f + 2), innerDark);
    p.fillRect(QRect(f, h - f, w - 2 * f + 1, 1), innerLight);
    p.fillRect(QRect(w - f, f, 1, h - 2 * f + 1), innerLight);
}

void paintCrinkles(QPainter& p, const QRectF& face, Rng& rng)
{
    const QRectF area = face.adjusted(4, 4, -4, -4);
    // About one crease per 700 square pixels of face. For example, the 457 × 490 panel gives 319
    // tries.
    const int count = int(face.width() * face.height() / 700);
    p.setBrush(Qt::NoBrush);
    for (int n = 0; n < count; ++n) {
        const QPointF start(rng.range(area.left(), area.right()),
                            rng.range(area.top(), area.bottom()));
        const double angle = rng.range(0, 2 * std::numbers::pi);
        const double length = rng.range(6, 22);
        const QPointF dir(std::cos(angle), std::sin(angle));
        const QPointF normal(-dir.y(), dir.x());
        const QPointF end = start + dir * length;
        const QPointF c1 = start + dir * (length / 3) + normal * rng.range(-3, 3);
        const QPointF c2 = start + dir * (2 * length / 3) + normal * rng.range(-3, 3);
        QPainterPath crease(start);
        crease.cubicTo(c1, c2, end);
        // Curves that leave the inset area are skipped only after their random values are drawn,
        // so the number of draws, and so the picture, stays fixed.
        if (!area.contains(end) || !area.contains(c1) || !area.contains(c2))
            continue;
        // A fold catches light on one side and shadow on the other.
        p.setPen(QPen(QColor(0, 18, 18, 70), 0.8));
        // The shadow is drawn 0.6 pixels along the normal, then the faint highlight is drawn on
        // the curve itself.
        p.drawPath(crease.translated(normal * 0.6));
        p.setPen(QPen(QColor(110, 160, 150, 34), 0.7));
        p.drawPath(crease);
    }
}

void paintPanel(QPainter& p, const QRect& faceRect, double scale, std::uint64_t seed)
{
    // QRect's width and height include both end pixels, so the float face covers whole pixels. For
    // example, 10..289 gives a width of 280.
    const QRectF face(faceRect.x(), faceRect.y(), faceRect.width(), faceRect.height());
    const QRectF outer = face.adjusted(-RimWidth, -RimWidth, RimWidth, RimWidth);
    const double outerRadius = FaceRadius + RimWidth;

    QPainterPath facePath;
    facePath.addRoundedRect(face, FaceRadius, FaceRadius);
    QPainterPath outerPath;
    outerPath.addRoundedRect(outer, outerRadius, outerRadius);

    // Soft drop shadow so the panel stands off the gradient.
    p.setPen(Qt::NoPen);
    // Three translucent copies, each grown to the right and down, widest first. Their alpha adds
    // up, so the shadow is darkest next to the panel.
    for (int i = 3; i >= 1; --i) {
        p.setBrush(QColor(90, 50, 0, 26));
        p.drawRoundedRect(outer.adjusted(0, 0, i * 0.9, i), outerRadius + i, outerRadius + i);
    }

    // Bevelled rim: light on the top and left, darker on the bottom and right.
    const QPainterPath rim = outerPath.subtracted(facePath);
    p.setBrush(QColor(176, 148, 64));
    p.drawPath(rim);
    QPolygonF litSide;
    // Cuts the rim along the diagonal from the face's top-right corner to its bottom-left, so only
    // the top and left parts of the rim get the light colour.
    litSide << outer.topLeft() << outer.topRight() << face.topRight() << face.bottomLeft()
            << outer.bottomLeft();
    QPainterPath lit;
    lit.addPolygon(litSide);
    p.setBrush(QColor(252, 242, 200));
    p.drawPath(rim.intersected(lit));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 240, 150), 1));
    p.drawRoundedRect(outer.adjusted(1, 1, -1, -1), outerRadius - 1, outerRadius - 1);
    p.setPen(QPen(QColor(86, 70, 20, 200), 1));
    p.drawRoundedRect(outer.adjusted(0.5, 0.5, -0.5, -0.5), outerRadius - 0.5, outerRadius - 0.5);

    // Leather face.
    QBrush leather(leatherTexture(faceRect.size(), scale, seed));
    // The texture is in device pixels. Scaling the brush by 1/scale and moving it to the face's
    // corner maps one texel onto each device pixel when the painter is scaled.
    leather.setTransform(QTransform::fromTranslate(face.x(), face.y()).scale(1 / scale, 1 / scale));
    p.setPen(Qt::NoPen);
    p.setBrush(leather);
    p.drawPath(facePath);

    p.save();
    // The clip keeps the creases and the inner shade inside the rounded face; restore removes it
    // again.
    p.setClipPath(facePath);
    Rng rng(seed);
    paintCrinkles(p, face, rng);
    // Sunk slightly below the rim: a thin shade just inside the top and left.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 2));
    p.drawRoundedRect(face.translated(0.6, 0.6), FaceRadius, FaceRadius);
    p.restore();
}

} // namespace

QColor backgroundColorAt(double y)
{
    // Negative y clamps to the first stop. For example, y = 216.6 gives t = 0.3, halfway between
    // the first two stops, which rounds to (248, 193, 60).
    const double t = std::clamp(y / WindowHeight, 0.0, 1.0);
    for (size_t i = 1; i < GradientStops.size(); ++i) {
        const Stop &a = GradientStops[i - 1], &b = GradientStops[i];
        if (t <= b.at) {
            const double f = (t - a.at) / (b.at - a.at);
            const auto lerp = [f](int u, int v) { return int(std::lround(u + (v - u) * f)); };
            return QColor(lerp(a.color.red(), b.color.red()),
                          lerp(a.color.green(), b.color.green()),
                          lerp(a.color.blue(), b.color.blue()));
        }
    }
    return GradientStops.back().color;
}

void paintBackground(QPainter& p, QSize size, double scale)
{
    QLinearGradient gradient(0, 0, 0, size.height());
    for (const Stop& stop : GradientStops)
        gradient.setColorAt(stop.at, stop.color);
    p.fillRect(QRect(QPoint(0, 0), size), gradient);

    // The seed is incremented before it is multiplied, so each of the five panels gets its own
    // texture and crease seed.
    std::uint64_t seed = 0x6272656c6c696eull;
    for (const QRect& face : PanelFaces)
        paintPanel(p, face, scale, ++seed * 0x1000193ull);

    // Last, so the big panel that meets the top edge tucks under the frame.
    paintFrame(p, size);
}

} // namespace artgen
