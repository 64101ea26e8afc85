// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the reader behind Open. Whatever the bytes of a file, the reader must give
// exactly the text they hold by the reading rules, or refuse them for the one reason the rules
// give. The expected result comes from a second, plain reading of the same bytes written here for
// the check: the character set chosen and decoded first, then the text cut into lines, each line
// looked at for control characters, and the lines joined again.
// The first byte of an input sets the size limit (0 for the program's own, 64 MB; otherwise 16
// bytes for each of its units), so that the limit's edge is reached; the rest is the file.
#include "pad/textreader.h"

#include "plaindecode.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

namespace {

using Status = textreader::Result::Status;

void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_textfile: %s\n", what);
    std::abort();
}

struct Expected
{
    Status status = Status::Ok;
    std::u16string text;
    std::string reason;
};

Expected refused(Status status, std::string reason)
{
    return Expected{status, {}, std::move(reason)};
}

// Whether a character is a control character that text may not hold: every one in C0, DEL and C1
// but tab, line feed, form feed and carriage return.
bool forbidden(char16_t c)
{
    if (c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r')
        return false;
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

Expected plainReading(std::string_view bytes, std::size_t limit)
{
    if (bytes.size() > limit) {
        char reason[64];
        if (limit % (1u << 20) == 0)
            std::snprintf(reason, sizeof reason, "it is larger than %zu MB", limit >> 20);
        else
            std::snprintf(reason, sizeof reason, "it is larger than %zu bytes", limit);
        return refused(Status::TooLarge, reason);
    }
    std::u16string text;
    const bool littleEndian = bytes.substr(0, 2) == "\xFF\xFE";
    if (littleEndian || bytes.substr(0, 2) == "\xFE\xFF") {
        if (!plaindecode::fromUtf16(bytes.substr(2), littleEndian, text))
            return refused(Status::NotText,
                           "it is not a text file: it begins as UTF-16 but is not valid UTF-16");
    } else {
        if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
            bytes.remove_prefix(3);
        if (!plaindecode::fromUtf8(bytes, text)) {
            text.clear();
            text = plaindecode::fromCp1252(bytes);
        }
    }
    Expected expected;
    const auto lines = plaindecode::lines(std::u16string_view(text));
    for (std::size_t n = 0; n < lines.size(); ++n) {
        for (char16_t c : lines[n]) {
            if (!forbidden(c))
                continue;
            char reason[96];
            if (c == 0)
                std::snprintf(reason, sizeof reason,
                              "it is not a text file: line %zu holds a NUL character", n + 1);
            else
                std::snprintf(reason, sizeof reason,
                              "it is not a text file: line %zu holds the control character U+%04X",
                              n + 1, unsigned(c));
            return refused(Status::NotText, reason);
        }
        if (n != 0)
            expected.text += u'\n';
        expected.text += lines[n];
    }
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // One in-memory file, rewritten for every input, read through its path as Open reads.
    static const int fd = memfd_create("textfile", 0);
    static const QString path = QStringLiteral("/proc/self/fd/%1").arg(fd);
    if (size == 0)
        return 0;
    const std::size_t limit =
        data[0] == 0 ? std::size_t(textreader::maxFileBytes) : std::size_t(data[0]) * 16;
    ++data;
    --size;
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size))
        fail("cannot write the in-memory file");

    const textreader::Result result = textreader::read(path, qint64(limit));
    const Expected expected =
        plainReading(std::string_view(reinterpret_cast<const char*>(data), size), limit);

    if (result.status != expected.status)
        fail("wrong status");
    if (result.reason != QString::fromStdString(expected.reason))
        fail("wrong reason");
    if (result.text != QStringView(expected.text.data(), qsizetype(expected.text.size())))
        fail("wrong text");
    return 0;
}
