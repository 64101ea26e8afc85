// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// What British English costs once loaded, in time and resident memory; and spelling while a
// person types into a long text: how long a keystroke keeps the GUI thread with
// spelling on and with it off, and how long each slice of a whole check (after the dictionary
// loads, or spelling is turned on or off) keeps it. The dictionary's load runs on a worker: the
// GUI thread's processor time while it waits for it is the event loop's, not the load's.
#include "spelling/spellhighlighter.h"
#include "spelling/spelling.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <nuspell/dictionary.hxx>

#include <algorithm>
#include <ctime>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace {

const QString hunspell = QStringLiteral("/usr/share/hunspell");

// Paragraphs of about `paragraph` characters, each with a misspelt word, up to `bytes`.
QString textOf(qsizetype bytes, qsizetype paragraph)
{
    const QString sentence =
        QStringLiteral("The lantern swung in teh salt wind above the harbour wall. ");
    QString text;
    text.reserve(bytes + paragraph + sentence.size());
    while (text.size() < bytes) {
        for (qsizetype inParagraph = 0; inParagraph < paragraph; inParagraph += sentence.size())
            text += sentence;
        text += u'\n';
    }
    return text;
}

double msSince(const QElapsedTimer& clock)
{
    return double(clock.nsecsElapsed()) / 1e6;
}

// The GUI thread's own processor time: on a busy machine the wall time also holds the time the
// thread waited for a processor, which no checking causes.
double threadMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The longest of some stops, by the wall clock and by the thread's own processor time.
struct Longest
{
    double wall = 0;
    double cpu = 0;
    void add(double wallMs, double cpuMs)
    {
        wall = std::max(wall, wallMs);
        cpu = std::max(cpu, cpuMs);
    }
};

// Times one stop of the GUI thread.
template <typename F> void timed(Longest& longest, F&& stop)
{
    QElapsedTimer clock;
    clock.start();
    const double cpu = threadMs();
    stop();
    longest.add(msSince(clock), threadMs() - cpu);
}

// The process's resident memory, in megabytes.
double residentMb()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(::sysconf(_SC_PAGESIZE)) / 1e6;
}

// Loading en_GB as the program's worker does, straight through Nuspell: the program keeps the
// last dictionary it loaded, which would make every load after the first free. The resident
// memory it adds is measured after what each load freed is handed back to the system.
void BM_LoadBritishEnglish(benchmark::State& state)
{
    const std::string aff = QString(hunspell + QStringLiteral("/en_GB.aff")).toStdString();
    if (!QFile::exists(QString::fromStdString(aff))) {
        state.SkipWithError("hunspell-en-gb is not installed");
        return;
    }
    double grown = 0;
    for (auto _ : state) {
        ::malloc_trim(0);
        const double before = residentMb();
        {
            nuspell::Dictionary dictionary;
            dictionary.load_aff_dic(std::filesystem::path(aff));
            grown = std::max(grown, residentMb() - before);
            benchmark::DoNotOptimize(dictionary);
        }
    }
    state.counters["resident_mb"] = grown;
}
BENCHMARK(BM_LoadBritishEnglish)->Iterations(5)->Unit(benchmark::kMillisecond);

// One keystroke, as the box gets it from the window system.
void typeKey(QPlainTextEdit& box, QChar c)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::sendEvent(&box, &release);
}

// Runs the check to its end, one slice at a time, each timed on its own: what the slice does,
// not the painting that the event loop does after it.
void settle(const Spelling& spelling, Longest& slices)
{
    auto* next = spelling.highlighter()->findChild<QTimer*>(QStringLiteral("spellingSlices"));
    while (spelling.state() != Spelling::State::Ready || !spelling.highlighter()->isSettled()) {
        if (next->isActive()) {
            next->stop();
            timed(slices, [next] { QMetaObject::invokeMethod(next, "timeout"); });
        }
        QCoreApplication::processEvents();
    }
}

// 200 keystrokes at random places of 1 MB of text, the same places with spelling on and off.
// The iteration's time is the longest keystroke with spelling on.
void BM_SpellingWhileTyping(benchmark::State& state)
{
    if (!QFile::exists(hunspell + QStringLiteral("/en_GB.aff"))) {
        state.SkipWithError("hunspell-en-gb is not installed");
        return;
    }
    QTemporaryDir dir;
    QPlainTextEdit box;
    box.resize(600, 400);
    box.show();
    // As the program makes it: for the empty box, before the writing comes (a draft brought
    // back, say).
    Spelling spelling(&box, dir.filePath(QStringLiteral("dictionary.txt")));
    spelling.setFolders({hunspell});
    spelling.start();
    while (spelling.state() != Spelling::State::Ready)
        QCoreApplication::processEvents();
    // The whole text set at once, as a draft brought back is, into this box and into one with
    // no spelling.
    const QString text = textOf(1000 * 1000, state.range(0));
    Longest brought;
    timed(brought, [&] { box.setPlainText(text); });
    Longest broughtAlone;
    {
        QPlainTextEdit plain;
        plain.resize(600, 400);
        plain.show();
        QCoreApplication::processEvents();
        timed(broughtAlone, [&] { plain.setPlainText(text); });
    }
    QElapsedTimer whole;
    whole.start();
    Longest slices;
    settle(spelling, slices);
    const double firstCheckMs = msSince(whole);

    Longest keysOn;
    Longest keysOff;
    for (auto _ : state) {
        for (bool on : {false, true}) {
            // Turned on or off, the whole text is checked again, in slices.
            spelling.setOn(on);
            settle(spelling, slices);
            QRandomGenerator random(20261214);
            Longest keys;
            for (int key = 0; key < 200; ++key) {
                QTextCursor cursor = box.textCursor();
                cursor.setPosition(int(random.bounded(box.document()->characterCount() - 1)));
                box.setTextCursor(cursor);
                QCoreApplication::processEvents();
                timed(keys, [&] { typeKey(box, key % 5 == 4 ? u' ' : u'x'); });
                // Whatever the key left for the event loop.
                timed(keys, [] { QCoreApplication::processEvents(); });
            }
            (on ? keysOn : keysOff).add(keys.wall, keys.cpu);
            state.SetIterationTime(keys.wall / 1000);
        }
    }
    state.counters["key_on_ms"] = keysOn.wall;
    state.counters["key_on_cpu_ms"] = keysOn.cpu;
    state.counters["key_off_ms"] = keysOff.wall;
    state.counters["key_off_cpu_ms"] = keysOff.cpu;
    state.counters["slice_ms"] = slices.wall;
    state.counters["slice_cpu_ms"] = slices.cpu;
    state.counters["whole_check_ms"] = firstCheckMs;
    state.counters["text_set_cpu_ms"] = brought.cpu;
    state.counters["text_set_alone_cpu_ms"] = broughtAlone.cpu;
}
BENCHMARK(BM_SpellingWhileTyping)
    ->Arg(60)
    ->Arg(2000)
    ->ArgName("paragraph")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
