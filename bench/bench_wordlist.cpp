// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The word-list reader on the lists that start-up reads.
#include "listfiles.h"
#include "suggest/wordlist.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Three full lists (5001 lines of about 80 characters, as large as a list may be) and one of a
// megabyte, 5001 lines of about 200 characters. Written once, shared by every benchmark.
struct Lists
{
    QTemporaryDir dir;
    QString full[3];
    QString megabyte;
    bool ok = false;

    Lists()
    {
        ok = dir.isValid();
        for (int i = 0; i < 3; ++i) {
            full[i] = dir.filePath(QStringLiteral("full%1.txt").arg(i));
            ok = ok && listfiles::write(full[i], wordlist::capacity, 80);
        }
        megabyte = dir.filePath(QStringLiteral("megabyte.txt"));
        ok = ok && listfiles::write(megabyte, wordlist::capacity, 200);
    }
};

const Lists& lists()
{
    static const Lists instance;
    return instance;
}

void loadInto(benchmark::State& state, const QString& file, wordlist::Slots& slots)
{
    const wordlist::LoadResult result = wordlist::load(file, slots);
    if (result.count != wordlist::capacity)
        state.SkipWithError("the list did not load whole");
    benchmark::DoNotOptimize(slots.data());
}

// What start-up does: the three lists into fresh slots, as in a new main window. With
// freshMemory the heap gives its free pages back to the system before each round, so that the
// entries land on pages never touched before, as in a program that has just started; otherwise
// they reuse the pages of the round before.
void loadThreeFullLists(benchmark::State& state, bool freshMemory)
{
    if (!lists().ok) {
        state.SkipWithError("cannot write the lists");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto slots = std::make_unique<std::array<wordlist::Slots, 3>>();
        if (freshMemory)
            malloc_trim(0);
        state.ResumeTiming();
        for (int i = 0; i < 3; ++i)
            loadInto(state, lists().full[i], (*slots)[i]);
        state.PauseTiming();
        slots.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * 3 * QFileInfo(lists().full[0]).size());
}

void BM_LoadThreeFullLists(benchmark::State& state)
{
    loadThreeFullLists(state, false);
}
BENCHMARK(BM_LoadThreeFullLists)->Unit(benchmark::kMillisecond);

void BM_LoadThreeFullListsFreshMemory(benchmark::State& state)
{
    loadThreeFullLists(state, true);
}
BENCHMARK(BM_LoadThreeFullListsFreshMemory)->Unit(benchmark::kMillisecond);

void BM_LoadOneMegabyteList(benchmark::State& state)
{
    if (!lists().ok) {
        state.SkipWithError("cannot write the lists");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto slots = std::make_unique<wordlist::Slots>();
        state.ResumeTiming();
        loadInto(state, lists().megabyte, *slots);
        state.PauseTiming();
        slots.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * QFileInfo(lists().megabyte).size());
}
BENCHMARK(BM_LoadOneMegabyteList)->Unit(benchmark::kMillisecond);

// What a page of memory costs the first time it is touched (items_per_second counts pages), for
// reading the FreshMemory figure: 2.9 MB of entries are some 700 pages, and in a virtual machine
// a page fault can cost many times what it costs on bare hardware.
void BM_FirstTouchOfFreshPages(benchmark::State& state)
{
    constexpr std::size_t pages = 256;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    for (auto _ : state) {
        void* memory =
            mmap(nullptr, pages * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            state.SkipWithError("mmap failed");
            break;
        }
        auto* bytes = static_cast<volatile char*>(memory);
        for (std::size_t i = 0; i < pages; ++i)
            bytes[i * page] = 1;
        state.PauseTiming();
        munmap(memory, pages * page);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * pages);
}
BENCHMARK(BM_FirstTouchOfFreshPages)->Unit(benchmark::kMicrosecond);

} // namespace
