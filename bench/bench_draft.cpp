// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept draft while a person types into a long text: how long the GUI thread stops when a
// draft is taken, and how long a keystroke takes while the draft is being written.
#include "draft/draftkeeper.h"

#include "typing.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

QString textOf(qsizetype bytes)
{
    const QString line =
        QStringLiteral("The lantern swung in the salt wind above the harbour wall.\n");
    QString text;
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    return text;
}

using typing::msSince;
using typing::threadMs;
using typing::typeKey;

// Each iteration: a keystroke, the pause ends and a draft is taken (the time the GUI thread
// spends on that is the iteration's time), then typing goes on until the draft is on disk.
void BM_DraftWhileTyping(benchmark::State& state)
{
    QTemporaryDir dir;
    QPlainTextEdit box;
    box.resize(600, 400);
    box.setPlainText(textOf(state.range(0) * 1000 * 1000));
    box.show();
    box.moveCursor(QTextCursor::End);
    DraftKeeper keeper(&box, dir.filePath(QStringLiteral("brellin")));
    auto* pause = keeper.findChild<QTimer*>(QStringLiteral("draftPause"));
    bool written = false;
    QObject::connect(&keeper, &DraftKeeper::written, [&written] { written = true; });
    QCoreApplication::processEvents();
    // Keystrokes with no draft being written, for comparison.
    double longestKeyAlone = 0;
    for (int i = 0; i < 500; ++i) {
        QElapsedTimer key;
        key.start();
        typeKey(box);
        QCoreApplication::processEvents();
        longestKeyAlone = std::max(longestKeyAlone, msSince(key));
    }
    pause->stop();

    double longestStall = 0;
    double longestStallCpu = 0;
    double longestKey = 0;
    double longestWrite = 0;
    qint64 keysDuringWrites = 0;
    for (auto _ : state) {
        typeKey(box);
        written = false;
        QElapsedTimer clock;
        clock.start();
        const double cpuBefore = threadMs();
        QMetaObject::invokeMethod(pause, "timeout");
        const double stall = msSince(clock);
        longestStall = std::max(longestStall, stall);
        longestStallCpu = std::max(longestStallCpu, threadMs() - cpuBefore);
        state.SetIterationTime(stall / 1000);
        while (!written) {
            QElapsedTimer key;
            key.start();
            typeKey(box);
            QCoreApplication::processEvents();
            longestKey = std::max(longestKey, msSince(key));
            ++keysDuringWrites;
        }
        longestWrite = std::max(longestWrite, msSince(clock));
    }
    keeper.discard();
    state.counters["longest_stall_ms"] = longestStall;
    state.counters["longest_stall_cpu_ms"] = longestStallCpu;
    state.counters["longest_key_alone_ms"] = longestKeyAlone;
    state.counters["longest_key_while_writing_ms"] = longestKey;
    state.counters["longest_write_ms"] = longestWrite;
    state.counters["keys_while_writing"] = double(keysDuringWrites);
}
BENCHMARK(BM_DraftWhileTyping)
    ->Arg(1)
    ->Arg(20)
    ->ArgName("MB")
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
