// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling while a person types into a long text: how long a keystroke keeps the GUI thread with
// spelling on and with it off, and how long each slice of a whole check (after the dictionary
// loads, or spelling is turned on or off) keeps it.
#include "spelling/spellhighlighter.h"
#include "spelling/spelling.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>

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

// One keystroke, as the box gets it from the window system, and what the event loop does
// right after it.
double typeKey(QPlainTextEdit& box, QChar c)
{
    QElapsedTimer clock;
    clock.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QString(c));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(&box, &press);
    QCoreApplication::sendEvent(&box, &release);
    return msSince(clock);
}

// Runs the event loop one pass at a time until the check is done; the longest pass.
double settle(const Spelling& spelling)
{
    double longest = 0;
    while (spelling.state() != Spelling::State::Ready || !spelling.highlighter()->isSettled()) {
        QElapsedTimer clock;
        clock.start();
        QCoreApplication::processEvents();
        longest = std::max(longest, msSince(clock));
    }
    return longest;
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
    box.setPlainText(textOf(1000 * 1000, state.range(0)));
    box.show();
    Spelling spelling(&box, dir.filePath(QStringLiteral("dictionary.txt")));
    spelling.setFolders({hunspell});
    spelling.start();
    QElapsedTimer whole;
    whole.start();
    const double longestLoadSlice = settle(spelling);
    const double firstCheckMs = msSince(whole);

    double longestOn = 0;
    double longestOff = 0;
    double longestSlice = 0;
    for (auto _ : state) {
        for (bool on : {false, true}) {
            // Turned on or off, the whole text is checked again, in slices.
            spelling.setOn(on);
            longestSlice = std::max(longestSlice, settle(spelling));
            QRandomGenerator random(20261214);
            double longest = 0;
            for (int key = 0; key < 200; ++key) {
                QTextCursor cursor = box.textCursor();
                cursor.setPosition(int(random.bounded(box.document()->characterCount() - 1)));
                box.setTextCursor(cursor);
                QCoreApplication::processEvents();
                longest = std::max(longest, typeKey(box, key % 5 == 4 ? u' ' : u'x'));
                QElapsedTimer after;
                after.start();
                QCoreApplication::processEvents();
                longest = std::max(longest, msSince(after));
            }
            (on ? longestOn : longestOff) = std::max(on ? longestOn : longestOff, longest);
            state.SetIterationTime(longest / 1000);
        }
    }
    state.counters["longest_key_on_ms"] = longestOn;
    state.counters["longest_key_off_ms"] = longestOff;
    state.counters["longest_slice_ms"] = std::max(longestSlice, longestLoadSlice);
    state.counters["first_check_ms"] = firstCheckMs;
}
BENCHMARK(BM_SpellingWhileTyping)
    ->Arg(60)
    ->Arg(2000)
    ->ArgName("paragraph")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
