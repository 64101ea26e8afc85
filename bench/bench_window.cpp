// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's handlers that run most often: the GO pictures and the stopwatch tick.
#include "app/writeideas.h"
#include "listfiles.h"
#include "stopwatch/tick.h"
#include "suggest/suggester.h"
#include "suggest/wordlist.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// One main window for all the benchmarks, its lists full (5001 entries of about 80 characters),
// read as at start-up. Form_Load is not run: it would open the splash, and the handlers do not
// need it.
writeideas& window()
{
    static const std::unique_ptr<writeideas> instance = [] {
        auto made = std::make_unique<writeideas>();
        auto* suggester = made->findChild<Suggester*>(QStringLiteral("suggester"));
        suggester->setGap(QStringLiteral("  "));
        QTemporaryDir dir;
        const QString previous = QDir::currentPath();
        for (const char* name : {"firstwords.txt", "otherwords.txt", "suggestions.txt"})
            listfiles::write(dir.filePath(QString::fromLatin1(name)), wordlist::capacity, 80);
        QDir::setCurrent(dir.path());
        suggester->grabfirstword();
        suggester->grabotherword();
        suggester->grabsuggs();
        QDir::setCurrent(previous);
        return made;
    }();
    return *instance;
}

// One click of a GO picture on full lists; the box it fills is kept from being optimised away.
void BM_Go(benchmark::State& state, void (writeideas::*click)(), const char* box)
{
    writeideas& w = window();
    for (auto _ : state)
        (w.*click)();
    benchmark::DoNotOptimize(
        w.findChild<QPlainTextEdit*>(QString::fromLatin1(box))->document()->characterCount());
}
BENCHMARK_CAPTURE(BM_Go, Pink, &writeideas::Imggopink_Click, "txtfirstwds")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Go, Lilac, &writeideas::Imggolilac_Click, "txtkeyword")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Go, Blue, &writeideas::Imggoblue_Click, "txtsuggest")
    ->Unit(benchmark::kMicrosecond);

// The handler as the timer runs it once a second while the stopwatch counts. A run ends long
// before the hours come near their limit.
void BM_Timer1Timer(benchmark::State& state)
{
    writeideas& w = window();
    w.Imgwatch_Click();
    for (auto _ : state)
        w.Timer1_Timer();
    w.Imgzero_Click();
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
