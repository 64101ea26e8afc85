// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QtGlobal>

#include <functional>

// The random draw behind the GO pictures. Before every draw the current value of a fine-grained
// clock is mixed into the generator's state. Mixing, not reseeding: the state carries on from the
// draw before, so draws that fall within one tick of the clock are separate draws, not copies.
class RandomDraw
{
public:
    using Clock = std::function<quint64()>;

    // The clock defaults to the monotonic clock in nanoseconds; tests pass a frozen one.
    explicit RandomDraw(Clock clock = {});

    // A draw whose values are the ones given, each in [0, 1), in turn and then again from the
    // first: the seam through which tests reach exactly the slots they mean, the first and the
    // last among them.
    static RandomDraw returning(QList<float> values);

    // One uniform single-precision value in [0, 1), after mixing in the clock.
    float next();

    // An index below n (0 for n <= 0): floor(r * n), the product in single precision.
    int pick(int n);

    // The same step for a given r, kept apart so that the edge of [0, 1) can be checked for
    // every list size.
    static int indexFor(float r, int n);

private:
    Clock m_clock;
    quint64 m_state = 0x9E3779B97F4A7C15ull;
    QList<float> m_values;
    qsizetype m_next = 0;
};
