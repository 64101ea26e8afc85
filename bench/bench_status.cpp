// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The word count while a person types into a long text: what the count does in the GUI thread
// after each keystroke at a random place, as the paragraphs it touched are counted again and the
// status line shows the count. The keystroke itself is timed too, for comparison: in one
// paragraph of a megabyte it is the box's own layout that takes the time.
#include "status/statusline.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QStatusBar>
#include <QTextDocument>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

namespace {

// Prose in paragraphs of about 600 characters, or in one paragraph with no line break at all,
// the worst case for a count kept paragraph by paragraph.
QString prose(qsizetype bytes, bool paragraphs)
{
    const QString sentence = QStringLiteral("The lantern swung in the salt wind above the "
                                            "harbour wall, and nobody saw the boat leave. ");
    QString text;
    text.reserve(bytes + sentence.size());
    while (text.size() < bytes) {
        text += sentence;
        if (paragraphs && text.size() % 600 < sentence.size())
            text += u'\n';
    }
    return text;
}

// The GUI thread's own processor time: on a busy machine the wall time also holds the time the
// thread waited for a processor, which no count causes.
double threadMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double msSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

void typeKey(QPlainTextEdit& box)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::sendEvent(&box, &release);
}

// Each iteration: a keystroke at a random place in the box, then the count shown again, as the
// status line's timer would a moment later. The iteration's time is what the count did: its
// share of the keystroke, timed from just before its own handler to just after, and the refresh.
void BM_CountWhileTyping(benchmark::State& state)
{
    const bool paragraphs = state.range(1) == 1;
    QStatusBar bar;
    QPlainTextEdit box;
    box.resize(401, 449);
    box.setPlainText(prose(state.range(0) * 1000, paragraphs));
    box.show();
    QElapsedTimer inCount;
    double inCountCpu = 0;
    double counted = 0;
    double countedCpu = 0;
    // Connected before and after the status line's own handler, so that they run just before and
    // just after it.
    QObject::connect(box.document(), &QTextDocument::contentsChange, [&] {
        inCount.start();
        inCountCpu = threadMs();
    });
    StatusLine line(&bar, &box);
    QObject::connect(box.document(), &QTextDocument::contentsChange, [&] {
        counted += msSince(inCount);
        countedCpu += threadMs() - inCountCpu;
    });
    auto* refresh = line.findChild<QTimer*>(QStringLiteral("countShown"));
    QCoreApplication::processEvents();

    QRandomGenerator random(32);
    double longest = 0;
    double longestCpu = 0;
    double longestKey = 0;
    for (auto _ : state) {
        QTextCursor cursor = box.textCursor();
        cursor.setPosition(random.bounded(box.document()->characterCount()));
        box.setTextCursor(cursor);
        counted = countedCpu = 0;
        QElapsedTimer key;
        key.start();
        typeKey(box);
        longestKey = std::max(longestKey, msSince(key));
        QElapsedTimer shown;
        shown.start();
        const double shownCpu = threadMs();
        QMetaObject::invokeMethod(refresh, "timeout");
        const double total = counted + msSince(shown);
        longest = std::max(longest, total);
        longestCpu = std::max(longestCpu, countedCpu + threadMs() - shownCpu);
        state.SetIterationTime(total / 1000);
    }
    // Selecting the whole text counts the selection too.
    QElapsedTimer all;
    all.start();
    box.selectAll();
    QMetaObject::invokeMethod(refresh, "timeout");
    state.counters["select_all_ms"] = msSince(all);
    state.counters["longest_ms"] = longest;
    state.counters["longest_cpu_ms"] = longestCpu;
    state.counters["longest_key_ms"] = longestKey;
}
BENCHMARK(BM_CountWhileTyping)
    ->ArgsProduct({{100, 1000}, {1, 0}})
    ->ArgNames({"KB", "paragraphs"})
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
