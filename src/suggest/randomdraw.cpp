// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "suggest/randomdraw.h"

#include <chrono>
#include <cmath>

namespace {

// SplitMix64's finaliser: a fast bijective scramble of all 64 bits.
quint64 mix64(quint64 z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

quint64 monotonicNanoseconds()
{
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return quint64(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

} // namespace

RandomDraw::RandomDraw(Clock clock) : m_clock(clock ? std::move(clock) : monotonicNanoseconds) {}

RandomDraw RandomDraw::returning(QList<float> values)
{
    RandomDraw draw;
    draw.m_values = std::move(values);
    return draw;
}

float RandomDraw::next()
{
    if (!m_values.isEmpty())
        return m_values.at(m_next++ % m_values.size());
    // The step is always odd (the golden gamma plus an even number), so the state keeps moving:
    // with a frozen clock it is a Weyl sequence that comes back to a state only after 2^64 draws.
    m_state += 0x9E3779B97F4A7C15ull + (mix64(m_clock()) << 1);
    // The top 24 bits give 2^24 values evenly spaced in [0, 1), a step of 2^-24 apart, each of
    // them exactly representable; the largest is the largest float below 1.
    return float(mix64(m_state) >> 40) * 0x1.0p-24f;
}

int RandomDraw::pick(int n)
{
    return indexFor(next(), n);
}

int RandomDraw::indexFor(float r, int n)
{
    if (n <= 0)
        return 0;
    const float product = r * float(n);
    const int index = int(std::floor(product));
    // Rounded to nearest, the product with the largest r below 1 stays below n for every list
    // size; rounded any other way it can reach n, and the index must still be a slot of the list.
    return index < n ? index : n - 1;
}
