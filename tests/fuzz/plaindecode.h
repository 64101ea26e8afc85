// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Plain decodings for the fuzzers to check the program's readers against: written for the check,
// from the standards, sharing no code with the program.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <string>
#include <string_view>
#include <vector>

namespace plaindecode {

// The lines of a text: each ends at CR, CR LF or LF; text after the last end is a line of its
// own, and a line end at the very end begins none.
template <typename Char>
std::vector<std::basic_string_view<Char>> lines(std::basic_string_view<Char> text)
{
    std::vector<std::basic_string_view<Char>> found;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != Char('\r') && text[end] != Char('\n'))
            ++end;
        found.push_back(text.substr(start, end - start));
        if (end == text.size())
            break;
        start = end + 1;
        if (text[end] == Char('\r') && start < text.size() && text[start] == Char('\n'))
            ++start;
    }
    return found;
}

inline void appendCodePoint(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out += char16_t(c);
    } else {
        c -= 0x10000;
        out += char16_t(0xD800 + (c >> 10));
        out += char16_t(0xDC00 + (c & 0x3FF));
    }
}

// Strict UTF-8 by the Unicode standard's table of well-formed sequences: no overlong forms, no
// surrogates, nothing above U+10FFFF, no sequence cut short.
inline bool fromUtf8(std::string_view bytes, std::u16string& out)
{
    std::size_t i = 0;
    auto at = [&](std::size_t k) { return k < bytes.size() ? std::uint8_t(bytes[k]) : 0u; };
    while (i < bytes.size()) {
        const unsigned b = at(i);
        unsigned length = 0;
        unsigned low = 0x80, high = 0xBF;
        char32_t c = 0;
        if (b < 0x80) {
            out += char16_t(b);
            ++i;
            continue;
        } else if (b >= 0xC2 && b <= 0xDF) {
            length = 2, c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            length = 3, c = b & 0x0F;
            low = b == 0xE0 ? 0xA0 : 0x80;
            high = b == 0xED ? 0x9F : 0xBF;
        } else if (b >= 0xF0 && b <= 0xF4) {
            length = 4, c = b & 0x07;
            low = b == 0xF0 ? 0x90 : 0x80;
            high = b == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        for (unsigned k = 1; k < length; ++k) {
            const unsigned next = at(i + k);
            if (i + k >= bytes.size() || next < (k == 1 ? low : 0x80) ||
                next > (k == 1 ? high : 0xBF))
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        appendCodePoint(out, c);
        i += length;
    }
    return true;
}

// Windows-1252 as the C library knows it; the five bytes it leaves undefined keep their C1 code.
inline std::u16string fromCp1252(std::string_view bytes)
{
    static const auto table = [] {
        std::u16string high(32, u'\0');
        iconv_t cd = iconv_open("UTF-16LE", "WINDOWS-1252");
        if (cd == iconv_t(-1)) {
            std::fprintf(stderr, "plaindecode: iconv has no WINDOWS-1252\n");
            std::abort();
        }
        for (unsigned b = 0x80; b < 0xA0; ++b) {
            char in = char(b);
            unsigned char out[4] = {};
            char* inPtr = &in;
            char* outPtr = reinterpret_cast<char*>(out);
            std::size_t inLeft = 1, outLeft = sizeof out;
            const bool ok = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != std::size_t(-1);
            high[b - 0x80] = ok ? char16_t(out[0] | out[1] << 8) : char16_t(b);
        }
        iconv_close(cd);
        return high;
    }();
    std::u16string out;
    for (char ch : bytes) {
        const auto b = std::uint8_t(ch);
        out += (b >= 0x80 && b < 0xA0) ? table[b - 0x80] : char16_t(b);
    }
    return out;
}

// UTF-16 in the byte order given, as the standard has it: whole code units, a high surrogate
// always followed by a low one and a low one always preceded by a high one.
inline bool fromUtf16(std::string_view bytes, bool littleEndian, std::u16string& out)
{
    if (bytes.size() % 2 != 0)
        return false;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const auto first = std::uint8_t(bytes[i]), second = std::uint8_t(bytes[i + 1]);
        out += char16_t(littleEndian ? first | second << 8 : first << 8 | second);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const bool high = out[i] >= 0xD800 && out[i] < 0xDC00;
        const bool low = out[i] >= 0xDC00 && out[i] < 0xE000;
        if (high && i + 1 < out.size() && out[i + 1] >= 0xDC00 && out[i + 1] < 0xE000)
            ++i;
        else if (high || low)
            return false;
    }
    return true;
}

} // namespace plaindecode
