// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/wordfinder.h"

#include <QChar>

namespace {

enum class Kind {
    Other,     // ends a word
    Letter,    // a letter or a number that is not a digit
    Digit,     // a digit, which a point or a comma may join to the next
    Unspaced,  // a letter of a script without spaces: a word by itself
    Joiner,    // an apostrophe or a hyphen: inside a word only
    Separator, // a point or a comma: between digits only
    Mark,      // goes with the character before it
};

// Inlined into both scans: counting runs after every key, and a call a character doubles it.
[[gnu::always_inline]] inline Kind kindOf(char32_t c)
{
    // Most writing is mostly ASCII: no table for it.
    if (c < 0x80) {
        if (c >= u'0' && c <= u'9')
            return Kind::Digit;
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
            return Kind::Letter;
        if (c == u'\'' || c == u'-')
            return Kind::Joiner;
        if (c == u'.' || c == u',')
            return Kind::Separator;
        return Kind::Other;
    }
    switch (c) {
    case u'\u2019': // the typographic apostrophe
    case u'\u2010': // hyphen
    case u'\u2011': // non-breaking hyphen
        return Kind::Joiner;
    case u'\u00AD': // soft hyphen
    case u'\u200C': // zero-width non-joiner and joiner, inside Persian and Indic words
    case u'\u200D':
    case u'\u2060': // word joiner
        return Kind::Mark;
    case u'\u30FC': // the Japanese long vowel mark, a letter of no script of its own
        return Kind::Unspaced;
    default:
        break;
    }
    if (QChar::isMark(c))
        return Kind::Mark;
    if (QChar::isDigit(c))
        return Kind::Digit;
    if (!QChar::isLetterOrNumber(c))
        return Kind::Other;
    switch (QChar::script(c)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Thai:
    case QChar::Script_Lao:
    case QChar::Script_Khmer:
    case QChar::Script_Myanmar:
    case QChar::Script_Yi:
        return Kind::Unspaced;
    default:
        return Kind::Letter;
    }
}

} // namespace

bool WordFinder::next()
{
    // Where the scan stands: outside a word, inside one, or just after a joiner or a separator
    // that only the next character decides about. A character that ends a word is looked at
    // again from outside, as it may begin the next.
    enum { Outside, Inside, AfterJoiner, AfterSeparator } state = Outside;
    bool lastWasDigit = false;
    const qsizetype size = m_text.size();
    while (m_pos < size) {
        const qsizetype here = m_pos;
        char32_t c = m_text[here].unicode();
        qsizetype next = here + 1;
        if (QChar::isHighSurrogate(c) && next < size && m_text[next].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), m_text[next].unicode());
            ++next;
        }
        const Kind kind = kindOf(c);
        if (state == Outside) {
            m_pos = next;
            if (kind == Kind::Letter || kind == Kind::Digit) {
                state = Inside;
                m_start = here;
                m_end = next;
                m_hasDigit = lastWasDigit = kind == Kind::Digit;
                m_unspaced = false;
            } else if (kind == Kind::Unspaced) {
                m_start = here;
                m_end = next;
                m_hasDigit = false;
                m_unspaced = true;
                return true;
            }
            continue;
        }
        switch (kind) {
        case Kind::Letter:
        case Kind::Digit: {
            const bool digit = kind == Kind::Digit;
            // After a separator only a digit that follows a digit goes on with the word.
            if (state == AfterSeparator && !(lastWasDigit && digit))
                return true;
            state = Inside;
            m_end = next;
            m_hasDigit = m_hasDigit || digit;
            lastWasDigit = digit;
            break;
        }
        case Kind::Joiner:
            if (state != Inside)
                return true;
            state = AfterJoiner;
            break;
        case Kind::Separator:
            if (state != Inside || !lastWasDigit)
                return true;
            state = AfterSeparator;
            break;
        case Kind::Mark:
            // A mark after a joiner or a separator leaves it undecided.
            if (state == Inside)
                m_end = next;
            break;
        case Kind::Unspaced:
        case Kind::Other:
            return true;
        }
        m_pos = next;
    }
    return state != Outside;
}

qsizetype WordFinder::count(QStringView text)
{
    // The rule of next(), without the words' places: counting runs after every key.
    qsizetype words = 0;
    // Where the scan stands: outside a word, inside one, or just after a joiner or a separator
    // that only the next character decides about.
    enum { Outside, Inside, AfterJoiner, AfterSeparator } state = Outside;
    bool lastWasDigit = false;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        char32_t c = text[i].unicode();
        ++i;
        if (QChar::isHighSurrogate(c) && i < size && text[i].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(char16_t(c), text[i].unicode());
            ++i;
        }
        const Kind kind = kindOf(c);
        switch (kind) {
        case Kind::Letter:
        case Kind::Digit: {
            const bool digit = kind == Kind::Digit;
            if (state == Outside || (state == AfterSeparator && !(lastWasDigit && digit)))
                ++words;
            state = Inside;
            lastWasDigit = digit;
            break;
        }
        case Kind::Unspaced:
            ++words;
            state = Outside;
            break;
        case Kind::Joiner:
            state = state == Inside ? AfterJoiner : Outside;
            break;
        case Kind::Separator:
            state = state == Inside && lastWasDigit ? AfterSeparator : Outside;
            break;
        case Kind::Mark:
            // A mark after a joiner leaves it undecided; after a word it stays in the word.
            break;
        case Kind::Other:
            state = Outside;
            break;
        }
    }
    return words;
}
