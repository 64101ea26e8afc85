// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The word rule that the word count and the spelling share: which words a text holds, and where.
#include "common/wordfinder.h"

#include <QTest>

// A data-driven test: words_data gives each text with the words expected in it, in order, and
// words runs once for each row.
class tst_WordFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void words_data();
    void words();
};

void tst_WordFinder::words_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    // The lambda keeps each row to a name, a text and its expected words, and the name is what a
    // failing row is reported under.
    auto row = [](const char* name, const QString& text, const QStringList& words) {
        QTest::newRow(name) << text << words;
    };
    row("an empty text has none", QString(), {});
    row("a lone hyphen is no word", QStringLiteral("-"), {});
    row("spaces and punctuation only", QStringLiteral(" ,.;!? "), {});
    row("an apostrophe inside keeps one word", QStringLiteral("don't"), {QStringLiteral("don't")});
    row("the typographic apostrophe too", QStringLiteral("don\u2019t"),
        {QStringLiteral("don\u2019t")});
    row("a hyphen inside keeps one word", QStringLiteral("well-known"),
        {QStringLiteral("well-known")});
    row("a point between digits keeps one word", QStringLiteral("3.5"), {QStringLiteral("3.5")});
    row("commas between digits too", QStringLiteral("3,000,000 people"),
        {QStringLiteral("3,000,000"), QStringLiteral("people")});
    row("a point between letters ends the word", QStringLiteral("end.Then"),
        {QStringLiteral("end"), QStringLiteral("Then")});
    row("a point after a number and before letters", QStringLiteral("3.a"),
        {QStringLiteral("3"), QStringLiteral("a")});
    row("an accented letter is a letter", QStringLiteral("café"), {QStringLiteral("café")});
    // The combining diaeresis follows the plain "i", so the word must not break between a letter
    // and its mark.
    row("a combining mark stays with its letter", QStringLiteral("nai\u0308ve"),
        {QStringLiteral("nai\u0308ve")});
    row("quotes around a word are not in it", QStringLiteral("'Hello,' she said."),
        {QStringLiteral("Hello"), QStringLiteral("she"), QStringLiteral("said")});
    row("an apostrophe at the end is not in the word", QStringLiteral("the boys' room"),
        {QStringLiteral("the"), QStringLiteral("boys"), QStringLiteral("room")});
    row("two hyphens part two words", QStringLiteral("wait--what"),
        {QStringLiteral("wait"), QStringLiteral("what")});
    row("a dash parts two words", QStringLiteral("sea \u2013 salt"),
        {QStringLiteral("sea"), QStringLiteral("salt")});
    row("letters and digits make one word", QStringLiteral("mp3 player"),
        {QStringLiteral("mp3"), QStringLiteral("player")});
    row("each Chinese character is a word", QStringLiteral("我爱你"),
        {QStringLiteral("我"), QStringLiteral("爱"), QStringLiteral("你")});
    row("a Chinese character ends a Latin word", QStringLiteral("tea茶"),
        {QStringLiteral("tea"), QStringLiteral("茶")});
    // Each of these letters is a surrogate pair, so the word spans four UTF-16 units and start()
    // and end() count units, not characters.
    row("a letter beyond the first plane", QStringLiteral("\U0001D49C\U0001D49E x"),
        {QStringLiteral("\U0001D49C\U0001D49E"), QStringLiteral("x")});
    row("Greek is a script with spaces", QStringLiteral("καλή μέρα"),
        {QStringLiteral("καλή"), QStringLiteral("μέρα")});
    // U+2029 is the paragraph separator that QTextDocument puts between blocks in its raw text, so
    // it must end a word just as a newline does.
    row("a line break ends a word", QStringLiteral("one\ntwo\u2029three"),
        {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
}

void tst_WordFinder::words()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);

    QStringList found;
    WordFinder finder(text);
    // The loop ends when next() returns false; for the rows expecting no words, next() must return
    // false at once.
    while (finder.next()) {
        // Each word must be exactly the slice of the text from start() to end(), so both the
        // positions and the text are checked for every word.
        QCOMPARE(finder.word(),
                 QStringView(text).sliced(finder.start(), finder.end() - finder.start()));
        found << finder.word().toString();
    }
    QCOMPARE(found, words);
    // count() is compared with the same expected list, so counting without walking must give the
    // same number as the loop.
    QCOMPARE(WordFinder::count(text), words.size());
}

// No application object is made, since the finder needs only strings.
QTEST_APPLESS_MAIN(tst_WordFinder)
#include "tst_wordfinder.moc"
