// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Words as a writer counts them, and the count kept as a long text changes under the cursor.
#include "status/wordcount.h"
#include "status/wordcounter.h"

#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

// The tests check the word rule of wordcount::count on fixed texts, then check WordCounter against
// it: its running total after random edits, and between() over selections that cut words.
class tst_WordCount : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void countsByTheWritersRule_data();
    void countsByTheWritersRule();
    void keepsTheCountThroughEveryKindOfChange();
    void countsASelectionThatCutsWords_data();
    void countsASelectionThatCutsWords();
};

void tst_WordCount::countsByTheWritersRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("words");
    // Keeps each row's name, text and expected count together, so every rule reads as one line.
    const auto row = [](const char* name, const QString& text, qsizetype words) {
        QTest::newRow(name) << text << words;
    };
    row("an empty box has none", QString(), 0);
    row("an apostrophe inside a word keeps it one: don't", QStringLiteral("don't"), 1);
    row("a hyphen inside a word keeps it one: well-known", QStringLiteral("well-known"), 1);
    row("a point between digits keeps a number one: 3.5", QStringLiteral("3.5"), 1);
    row("a point between letters parts two words: end.Then", QStringLiteral("end.Then"), 2);
    row("a lone hyphen is no word", QStringLiteral("-"), 0);
    row("an accented letter is a letter: café", QStringLiteral("café"), 1);
    row("an accent as a combining mark stays in its word", QStringLiteral("cafe\u0301 au lait"), 3);
    row("the typographic apostrophe keeps a word one: it’s", QStringLiteral("it’s"), 1);
    // The opening quote, and the comma and quote after Yes, count for nothing; Yes, she and said
    // make 3.
    row("quotes and apostrophes at a word's edges are no words", QStringLiteral("'Yes,' she said"),
        3);
    row("two hyphens are a dash between two words", QStringLiteral("wait--no"), 2);
    row("a dash between words parts them", QStringLiteral("wait—no – yes"), 3);
    row("punctuation and symbols alone are no words", QStringLiteral("... !? -- & * 🙂"), 0);
    row("a comma between digits keeps a number one", QStringLiteral("1,000 people"), 2);
    row("a comma after a word parts it from the next", QStringLiteral("one,two"), 2);
    // The point after 3 has no digit after it, so it parts Chapter, 3 and Then: 3 words.
    row("a point after a number ends it", QStringLiteral("Chapter 3.Then"), 3);
    row("line breaks, tabs and no-break spaces part words",
        QStringLiteral("one\ntwo\tthree\u00A0four\u2029five\u2028six"), 6);
    row("a zero-width space parts words", QStringLiteral("one\u200Btwo"), 2);
    row("a soft hyphen stays inside its word", QStringLiteral("book\u00ADkeeper"), 1);
    row("Greek and Cyrillic words count as words", QStringLiteral("λόγος слово"), 2);
    row("each Chinese character is a word", QStringLiteral("我们去公园"), 5);
    // コ, ー, ヒ, ー, を, 飲 and む are seven characters, each one word.
    row("each Japanese kana and kanji is a word, the long vowel mark too",
        QStringLiteral("コーヒーを飲む"), 7);
    // Each of these characters takes two UTF-16 units in a QString, yet counts as one word, so the
    // pair makes 2, not 4.
    row("a character beyond the first 65536 is one word", QStringLiteral("\U00020000\U00020001"),
        2);
    // ก and น count one each; the vowel mark between them adds nothing: 2.
    row("Thai letters count one each, their vowel marks not at all", QStringLiteral("กิน"), 2);
    // Tokyo, 东, 京 and 2024 make 4.
    row("a word before Chinese and a number after it", QStringLiteral("Tokyo东京2024"), 4);
    row("digits are a word: 2024", QStringLiteral("in 2024"), 2);
    row("a long text of the same words", QStringLiteral("the lantern swung ").repeated(1000), 3000);
}

void tst_WordCount::countsByTheWritersRule()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, words);
    QCOMPARE(wordcount::count(text), words);
}

void tst_WordCount::keepsTheCountThroughEveryKindOfChange()
{
    // Random edits at random places, each checked against a count of the whole text afresh:
    // typing, deleting across paragraphs, pasting many paragraphs, undo and redo, a whole new
    // text.
    QTextDocument document;
    // The fog came in at noon (6), Nobody saw the boat leave (5), Don't and wait-up (2): 13 words.
    document.setPlainText(QStringLiteral("The fog came in at noon.\nNobody saw the boat "
                                         "leave.\n\nDon't wait-up."));
    WordCounter counter(&document);
    QCOMPARE(counter.total(), 13);

    const QStringList pieces = {
        QStringLiteral("a"),    QStringLiteral(" "),
        QStringLiteral("\n"),   QStringLiteral("word "),
        QStringLiteral("-"),    QStringLiteral("'"),
        QStringLiteral("."),    QStringLiteral("3"),
        QStringLiteral("东京"), QStringLiteral("one two\nthree four\n\nfive")};
    // The seed is drawn afresh on each run and printed in any failure, so a failing run can be
    // repeated by seeding the generator with it.
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    for (int step = 0; step < 3000; ++step) {
        // characterCount() includes the document's closing paragraph separator; less one, it is
        // the text's length, and bounded(length + 1) gives a position from 0 to length inclusive.
        const int length = document.characterCount() - 1;
        QTextCursor cursor(&document);
        cursor.setPosition(random.bounded(length + 1));
        // With a draw from 0 to 99: 55 in 100 insert, 25 delete, 10 undo, 8 redo, and 2 replace
        // the whole text.
        const int action = random.bounded(100);
        if (action < 55) {
            cursor.insertText(pieces.at(random.bounded(int(pieces.size()))));
        } else if (action < 80) {
            // The anchor stays at the start and the selection runs 1 to 39 characters forward,
            // capped at the end of the text; at the very end the selection is empty.
            cursor.setPosition(std::min(length, cursor.position() + random.bounded(1, 40)),
                               QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else if (action < 90) {
            document.undo();
        } else if (action < 98) {
            document.redo();
        } else {
            document.setPlainText(QStringLiteral("A new start\nwith five words"));
        }
        // The running total must equal a count of the whole text made afresh, after every step.
        const qsizetype expected = wordcount::count(document.toPlainText());
        if (counter.total() != expected)
            QFAIL(qPrintable(QStringLiteral("step %1 of seed %2: counted %3, the text holds %4")
                                 .arg(step)
                                 .arg(seed)
                                 .arg(counter.total())
                                 .arg(expected)));
    }
}

void tst_WordCount::countsASelectionThatCutsWords_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<qsizetype>("words");
    // "one two\nthree four\n\nfive six": paragraphs start at 0, 8, 19, 20.
    QTest::newRow("nothing") << 3 << 3 << qsizetype(0);
    // Positions 1 to 6 hold "ne tw": parts of one and two still count as two words.
    QTest::newRow("within a paragraph, a word cut at each end") << 1 << 6 << qsizetype(2);
    // Positions 5 to 23 hold "wo\nthree four\n\nfiv": two, three, four and five.
    QTest::newRow("from the middle of the first paragraph to the middle of the third")
        << 5 << 23 << qsizetype(4);
    // A selection whose start lies after its end counts the same as the other way round.
    QTest::newRow("backwards, as a selection made leftwards is") << 23 << 5 << qsizetype(4);
    QTest::newRow("everything") << 0 << 28 << qsizetype(6);
    // Position 7 to 8 holds only the break between paragraphs, so no word.
    QTest::newRow("from a paragraph's end to the next one's start") << 7 << 8 << qsizetype(0);
}

void tst_WordCount::countsASelectionThatCutsWords()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(qsizetype, words);
    QTextDocument document;
    document.setPlainText(QStringLiteral("one two\nthree four\n\nfive six"));
    const WordCounter counter(&document);
    QCOMPARE(counter.between(from, to), words);
}

QTEST_MAIN(tst_WordCount)
#include "tst_wordcount.moc"
