// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared declarations for the artwork generator. Every drawing function works
// in logical pixels; the caller scales the painter for the @2x variants, so
// both resolutions come from the same drawing code.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstdint>

class QImage;
class QPainter;

namespace artgen {

// Font families registered from files at start-up.
struct Fonts
{
    QString sansBold;
    QString script;
    QString scriptBold;
};

// Small fixed-seed generator so every run produces byte-identical pictures.
class Rng
{
public:
    explicit Rng(std::uint64_t seed) : m_state(seed ? seed : 0x9e3779b97f4a7c15ull) {}

    std::uint64_t next()
    {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 7;
        m_state ^= m_state << 17;
        return m_state;
    }
    // Uniform in [0, 1).
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    std::uint64_t m_state;
};

// The main window gradient, so buttons can show the right yellow in their corners.
QColor backgroundColorAt(double y);

void paintBackground(QPainter& p, QSize size, double scale);

struct ButtonStyle
{
    QStringList lines;
    QColor face;
    QColor text;
    QColor corner;
    bool paleRightStrip = false;
};

void paintButton(QPainter& p, QSize size, const ButtonStyle& style, const Fonts& fonts);

void paintSplash(QPainter& p, QSize size, const Fonts& fonts);

// Draws the program icon at the image's own size (no painter scaling).
QImage renderIcon(int size, const Fonts& fonts);

} // namespace artgen
