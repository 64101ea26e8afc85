// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the word-list reader. Whatever the bytes of a list file, the reader must
// store exactly the file's lines by the list format, leaving out the lines that are too long and
// those that are blank, at most 5001 of them, and nothing past them.
// The expected entries come from a second, plain reading of the same bytes written here for the
// check: split first, then decoded line by line.
// The first byte of an input is the size of the reader's reads (0 for its usual size), so that
// line ends and byte-order marks fall on the boundaries between reads; the rest is the file.
// The character sets are decoded by plaindecode.h, which the text-file fuzzer shares.
#include "suggest/wordlist.h"

#include "plaindecode.h"

#include <QChar>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

void fail(const char* what, long index = -1)
{
    std::fprintf(stderr, "fuzz_wordlist: %s (index %ld)\n", what, index);
    std::abort();
}

struct Expected
{
    wordlist::LoadResult::Status status = wordlist::LoadResult::Status::Ok;
    std::vector<std::u16string> entries;
    // The numbers of the lines left out for their length.
    std::vector<qint64> longLines;
};

bool blank(const std::u16string& text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return QChar(c).isSpace(); });
}

// One reading of the lines in one character set: the entries, the lines that are not blank, until
// the first that finds no slot. False where a line is not in the character set.
bool readAs(bool utf8, const std::vector<std::pair<std::string_view, qint64>>& lines,
            Expected& expected, qint64& stopLine)
{
    expected.entries.clear();
    expected.status = wordlist::LoadResult::Status::Ok;
    stopLine = 0;
    for (const auto& [line, number] : lines) {
        std::u16string entry;
        if (!utf8)
            entry = plaindecode::fromCp1252(line);
        else if (!plaindecode::fromUtf8(line, entry))
            return false;
        if (blank(entry))
            continue;
        if (expected.entries.size() == std::size_t(wordlist::capacity)) {
            expected.status = wordlist::LoadResult::Status::TooManyLines;
            stopLine = number;
            break;
        }
        expected.entries.push_back(std::move(entry));
    }
    return true;
}

Expected plainReading(std::string_view bytes)
{
    Expected expected;
    // A leading byte-order mark is no part of the text.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // Long lines are left out and take no slot; the others are read as UTF-8, or all of them as
    // Windows-1252 where one that is read is not UTF-8. The first entry that finds no slot ends
    // the list, and a long line after it is no part of it.
    std::vector<std::pair<std::string_view, qint64>> lines;
    std::vector<qint64> longLines;
    const std::vector<std::string_view> all = plaindecode::lines(bytes);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].size() > std::size_t(wordlist::maxLineBytes))
            longLines.push_back(qint64(i + 1));
        else
            lines.emplace_back(all[i], qint64(i + 1));
    }
    qint64 stopLine = 0;
    if (!readAs(true, lines, expected, stopLine))
        readAs(false, lines, expected, stopLine);
    for (qint64 number : longLines)
        if (stopLine == 0 || number < stopLine)
            expected.longLines.push_back(number);
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One in-memory file, rewritten for every input, read through its path as the program
    // reads its lists.
    static const int fd = memfd_create("wordlist", 0);
    static const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    static const QString sentinel = QStringLiteral("\x01never read");
    static const auto slots = [] {
        auto list = std::make_unique<wordlist::Slots>();
        list->fill(sentinel);
        return list;
    }();
    if (size == 0)
        return 0;
    const qsizetype readSize = data[0] == 0 ? wordlist::defaultReadSize : qsizetype(data[0]);
    ++data;
    --size;
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        fail("cannot write the in-memory file");

    const wordlist::LoadResult result = wordlist::load(path, *slots, readSize);
    const Expected expected =
        plainReading(std::string_view(reinterpret_cast<const char*>(data), size));

    if (result.count < 0 || result.count > wordlist::capacity)
        fail("count out of range", result.count);
    if (result.status != expected.status)
        fail("wrong status", int(result.status));
    if (result.longLineCount != qint64(expected.longLines.size()))
        fail("wrong number of long lines", long(result.longLineCount));
    if (result.longLines.size() !=
        std::min<qsizetype>(wordlist::namedLongLines, qsizetype(expected.longLines.size())))
        fail("too few or too many long lines named", long(result.longLines.size()));
    for (qsizetype i = 0; i < result.longLines.size(); ++i) {
        if (result.longLines[i] != expected.longLines[std::size_t(i)])
            fail("a wrong long line named", long(i));
    }
    if (result.reason.isEmpty() !=
        (expected.longLines.empty() && expected.status == wordlist::LoadResult::Status::Ok))
        fail("a reason given or missing");
    if (std::size_t(result.count) != expected.entries.size())
        fail("wrong count", result.count);
    for (int i = 0; i < result.count; ++i) {
        const std::u16string& entry = expected.entries[std::size_t(i)];
        if ((*slots)[size_t(i)] != QStringView(entry.data(), qsizetype(entry.size())))
            fail("wrong entry", i);
    }
    for (int i = result.count; i < wordlist::capacity; ++i) {
        if ((*slots)[size_t(i)] != sentinel)
            fail("a slot past the entries was written", i);
    }
    for (int i = 0; i < result.count; ++i)
        (*slots)[size_t(i)] = sentinel;
    return 0;
}
