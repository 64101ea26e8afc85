// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing a kind while the program runs: both of its lists read again on the GUI thread, at
// their largest (5001 lines of about 80 characters), turn about with every kind.
#include "listfiles.h"
#include "suggest/suggester.h"
#include "suggest/wordlist.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

void BM_ChooseKind(benchmark::State& state)
{
    QTemporaryDir dir;
    bool ok = dir.isValid() && QDir(dir.path()).mkpath(QStringLiteral("kinds/full"));
    for (const QString& name :
         {QStringLiteral("firstwords.txt"), QStringLiteral("suggestions.txt")})
        ok = ok && listfiles::write(dir.filePath(name), wordlist::capacity, 80) &&
             listfiles::write(dir.filePath(QStringLiteral("kinds/full/") + name),
                              wordlist::capacity, 80);
    if (!ok) {
        state.SkipWithError("cannot write the lists");
        return;
    }
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QWidget window;
    auto* first = new QPlainTextEdit(&window);
    auto* other = new QPlainTextEdit(&window);
    auto* subject = new QPlainTextEdit(&window);
    Suggester suggester(first, other, subject, &window);
    suggester.grabfirstword();
    suggester.grabsuggs();

    qint64 longest = 0;
    bool kind = true;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!suggester.chooseKind(kind ? QStringLiteral("full") : QString()).isEmpty())
            state.SkipWithError("the kind did not load");
        longest = std::max(longest, timer.nsecsElapsed());
        kind = !kind;
    }
    state.counters["longest_ms"] = double(longest) / 1e6;
    QDir::setCurrent(before);
}
BENCHMARK(BM_ChooseKind)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
