// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The random draw: the index bound for every list size, the clock mixed into every draw, and
// the uniformity of the draws when the clock stands still.
#include "common/frozenclock.h"

#include <QTest>

#include <array>
#include <cfenv>
#include <cmath>
#include <initializer_list>
#include <set>

class tst_RandomDraw : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void indexStaysBelowTheCountForEveryListSize();
    void anEmptyListGivesIndexZero();
    void theClockIsMixedIntoEveryDraw();
    void aFrozenClockDoesNotRepeatDraws();
    void drawsAreUniformWithAFrozenClock_data();
    void drawsAreUniformWithAFrozenClock();
};

void tst_RandomDraw::indexStaysBelowTheCountForEveryListSize()
{
    // The largest r the generator can give. Rounded to nearest, r * n stays below n; rounded
    // upwards it reaches n itself, and the index must still be the last slot.
    const float largest = std::nextafter(1.0f, 0.0f);
    const int defaultRounding = std::fegetround();
    for (int rounding : {FE_TONEAREST, FE_UPWARD}) {
        std::fesetround(rounding);
        for (int n = 1; n <= 5001; ++n) {
            const int last = RandomDraw::indexFor(largest, n);
            const int first = RandomDraw::indexFor(0.0f, n);
            if (last != n - 1 || first != 0) {
                std::fesetround(defaultRounding);
                QFAIL(
                    qPrintable(QStringLiteral("n %1 gives %2 and %3").arg(n).arg(first).arg(last)));
            }
        }
    }
    std::fesetround(defaultRounding);
}

void tst_RandomDraw::anEmptyListGivesIndexZero()
{
    QCOMPARE(RandomDraw::indexFor(0.0f, 0), 0);
    QCOMPARE(RandomDraw::indexFor(std::nextafter(1.0f, 0.0f), 0), 0);
    RandomDraw draw(frozenAt(7));
    for (int i = 0; i < 100; ++i)
        QCOMPARE(draw.pick(0), 0);
}

void tst_RandomDraw::theClockIsMixedIntoEveryDraw()
{
    // Two generators fed the same clock values draw the same; once the clock of one moves on,
    // the very next draw differs.
    quint64 now = 1000;
    RandomDraw steady(frozenAt(1000));
    RandomDraw moving([&now] { return now; });
    for (int i = 0; i < 50; ++i)
        QCOMPARE(moving.next(), steady.next());
    now = 1001;
    QVERIFY(moving.next() != steady.next());
}

void tst_RandomDraw::aFrozenClockDoesNotRepeatDraws()
{
    // Draws within one tick of the clock carry on the sequence instead of restarting it.
    RandomDraw draw(frozenAt(123456789));
    std::set<float> seen;
    float previous = -1.0f;
    for (int i = 0; i < 1000; ++i) {
        const float r = draw.next();
        QVERIFY(r >= 0.0f && r < 1.0f);
        QVERIFY2(r != previous,
                 qPrintable(QStringLiteral("draw %1 repeats the one before").arg(i)));
        previous = r;
        seen.insert(r);
    }
    QVERIFY(seen.size() > 990);
}

void tst_RandomDraw::drawsAreUniformWithAFrozenClock_data()
{
    QTest::addColumn<quint64>("clock");
    QTest::newRow("clock at zero") << quint64(0);
    QTest::newRow("clock at one") << quint64(1);
    QTest::newRow("clock at a typical uptime") << quint64(86'400'000'000'000);
    QTest::newRow("clock at its top") << ~quint64(0);
}

void tst_RandomDraw::drawsAreUniformWithAFrozenClock()
{
    QFETCH(quint64, clock);
    constexpr int n = 10;
    constexpr int draws = 100'000;
    RandomDraw draw(frozenAt(clock));
    std::array<int, n> counts{};
    for (int i = 0; i < draws; ++i) {
        const int index = draw.pick(n);
        QVERIFY(index >= 0 && index < n);
        ++counts[size_t(index)];
    }
    const double expected = double(draws) / n;
    double chiSquare = 0;
    for (int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    // The 0.1 % critical value for 9 degrees of freedom. The clock is frozen, so the result is
    // the same on every run.
    QVERIFY2(chiSquare < 27.88, qPrintable(QStringLiteral("chi-square %1").arg(chiSquare)));
}

QTEST_APPLESS_MAIN(tst_RandomDraw)
#include "tst_randomdraw.moc"
