// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's handlers that run most often: the GO pictures and the stopwatch tick.
#include "app/writeideas.h"
#include "stopwatch/stopwatch.h"

#include <QPlainTextEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void fill(wordlist::Slots& list, int& count, char tag)
{
    // Entries of about 80 characters, each different, as in full lists.
    for (int i = 0; i < wordlist::capacity; ++i)
        list[i] =
            QStringLiteral("%1 %2 ").arg(QChar::fromLatin1(tag)).arg(i).leftJustified(80, u'x');
    count = wordlist::capacity;
}

// One main window for all the benchmarks, its lists full, as after start-up. Form_Load is not
// run: it would open the splash and read files, and the handlers need neither.
writeideas& window()
{
    static const std::unique_ptr<writeideas> instance = [] {
        auto made = std::make_unique<writeideas>();
        made->state.gap = QStringLiteral("  ");
        fill(made->state.firstwords, made->state.countfirst, 'f');
        fill(made->state.otherwords, made->state.countother, 'o');
        fill(made->state.suggestions, made->state.countsuggs, 's');
        return made;
    }();
    return *instance;
}

// One click of a GO picture on full lists; the box it fills is kept from being optimised away.
void BM_Go(benchmark::State& state, void (writeideas::*click)(), QPlainTextEdit* writeideas::*box)
{
    writeideas& w = window();
    for (auto _ : state)
        (w.*click)();
    benchmark::DoNotOptimize((w.*box)->document());
}
BENCHMARK_CAPTURE(BM_Go, Pink, &writeideas::Imggopink_Click, &writeideas::txtfirstwds)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Go, Lilac, &writeideas::Imggolilac_Click, &writeideas::txtkeyword)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Go, Blue, &writeideas::Imggoblue_Click, &writeideas::txtsuggest)
    ->Unit(benchmark::kMicrosecond);

// The handler as the timer runs it once a second while the stopwatch counts.
void BM_Timer1Timer(benchmark::State& state)
{
    writeideas& w = window();
    w.state.timing = 1;
    for (auto _ : state) {
        w.Timer1_Timer();
        if (w.state.hrs > 1000) // stay far from the limit, where counting stops
            w.state.hrs = 0;
    }
    w.state.timing = 0;
}
BENCHMARK(BM_Timer1Timer)->Unit(benchmark::kMicrosecond);

void BM_StopwatchTick(benchmark::State& state)
{
    qint16 secs = 0, mins = 0, hrs = 0;
    for (auto _ : state) {
        stopwatch::tick(secs, mins, hrs, 1);
        if (hrs > 1000)
            hrs = 0;
        benchmark::DoNotOptimize(secs);
        benchmark::DoNotOptimize(mins);
        benchmark::DoNotOptimize(hrs);
    }
}
BENCHMARK(BM_StopwatchTick);

} // namespace
