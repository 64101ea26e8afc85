// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Which words the spelling marks, with Debian's British English dictionary; what it suggests;
// and which installed dictionary it takes.
#include "spelling/dictionaries.h"
#include "spelling/speller.h"

#include <QDir>
#include <QFile>
#include <QFutureWatcher>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Speller::load takes the affix file's path; initTestCase checks that it exists before loading it.
const QString britishAff = QStringLiteral("/usr/share/hunspell/en_GB.aff");

// The misspelt words of a text, as the words themselves.
QStringList misspelt(Speller& speller, const QString& text)
{
    // The ranges are half-open, so the length is end minus start.
    QStringList words;
    for (const Speller::Range& range : speller.misspelt(text))
        words << text.sliced(range.start, range.end - range.start);
    return words;
}

void touch(const QString& path)
{
    // Opening the file WriteOnly creates it empty; the files here have no content.
    QFile file(path);
    // The parent folders are made first, so the path may point into a folder that does not exist
    // yet.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(file.open(QIODevice::WriteOnly));
}

} // namespace

// marks and suggestions share m_speller, which is loaded once; acceptedWords builds its own
// speller so that the words it accepts never reach the shared one.
class tst_Speller : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void marks_data();
    void marks();
    void acceptedWords_data();
    void acceptedWords();
    void suggestions_data();
    void suggestions();
    void findsInstalledDictionaries();
    void chooses_data();
    void chooses();
    void namesDictionaries_data();
    void namesDictionaries();

private:
    Speller m_speller;
};

void tst_Speller::initTestCase()
{
    // A skip in initTestCase skips every test function in the class.
    if (!QFile::exists(britishAff))
        QSKIP("hunspell-en-gb is not installed (make test-deps installs it)");
    m_speller.setDictionary(Speller::load(britishAff));
}

void tst_Speller::marks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // The texts are UTF-8 literals, so this conversion is what keeps é and the Chinese characters
    // intact.
    auto row = [](const char* name, const char* text, const QStringList& expected) {
        QTest::newRow(name) << QString::fromUtf8(text) << expected;
    };
    row("three misspellings among right words", "I recieve teh leter",
        {QStringLiteral("recieve"), QStringLiteral("teh"), QStringLiteral("leter")});
    row("British spellings are right, American ones not", "colour color",
        {QStringLiteral("color")});
    row("a capital at the start of a sentence", "Teh end. Recieve it.",
        {QStringLiteral("Teh"), QStringLiteral("Recieve")});
    // Both the ASCII and the typographic apostrophe inside "don't" are accepted, and so is a
    // trailing apostrophe after "wont".
    row("both apostrophes", "don't don’t wont'", {});
    row("accents", "a café and a naïve cliché", {});
    row("words with digits are not checked", "mp3 abc123 3rd 4x4", {});
    // ZZQX is no word at all, and it is still left unmarked because it is written in capitals.
    row("words in capitals alone are acronyms", "NASA and the UNESCO ZZQX", {});
    row("a web address is not checked", "see https://www.exampel.org/teh-pgae now", {});
    row("nor one that begins with www", "www.exampel.co.uk/teh", {});
    row("nor an e-mail address", "write to teh.leter@exampel.org today", {});
    // Skipping an address stops at the space after it, so the next word is checked again.
    row("the word after an address is", "www.example.org teh", {QStringLiteral("teh")});
    row("Chinese characters are not checked", "我爱你", {});
    row("a run of letters too long for a word is not checked",
        "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
        "aaaaaaaaaaaaaaaaaaaaa",
        {});
}

// The first pass fills what the speller remembers of each word; the second has to give the same
// answer from that.
void tst_Speller::marks()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(misspelt(m_speller, text), expected);
    // Asked again, from what it remembers of each word.
    QCOMPARE(misspelt(m_speller, text), expected);
}

void tst_Speller::acceptedWords_data()
{
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    // Accepting the lower-case form covers the form with a capital too.
    QTest::newRow("a word accepted in small letters, also with a capital")
        << QStringLiteral("brellin") << QStringLiteral("brellin Brellin") << QStringList();
    // Accepting the capitalised form does not cover the lower-case form.
    QTest::newRow("a name accepted with its capital, not in small letters")
        << QStringLiteral("Brellin") << QStringLiteral("Brellin brellin")
        << QStringList{QStringLiteral("brellin")};
    QTest::newRow("only that word") << QStringLiteral("teh") << QStringLiteral("teh recieve")
                                    << QStringList{QStringLiteral("recieve")};
}

void tst_Speller::acceptedWords()
{
    QFETCH(QString, accepted);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);

    Speller speller;
    speller.setDictionary(Speller::load(britishAff));
    // Seen before it was accepted, so that what is remembered of it must not count.
    misspelt(speller, text);
    speller.accept(accepted);
    QCOMPARE(misspelt(speller, text), expected);
}

void tst_Speller::suggestions_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("first");

    QTest::newRow("recieve") << QStringLiteral("recieve") << QStringLiteral("receive");
    QTest::newRow("teh") << QStringLiteral("teh") << QStringLiteral("the");
    QTest::newRow("a capital stays") << QStringLiteral("Recieve") << QStringLiteral("Receive");
    // The suggestion keeps U+2019 and does not swap it for the ASCII apostrophe.
    QTest::newRow("the typographic apostrophe stays")
        << QStringLiteral("dont\u2019") << QStringLiteral("don\u2019t");
}

void tst_Speller::suggestions()
{
    QFETCH(QString, word);
    QFETCH(QString, first);

    // suggestions returns a future; QTRY polls it while running the event loop for up to twenty
    // seconds.
    QFutureWatcher<QStringList> watcher;
    watcher.setFuture(m_speller.suggestions(word));
    QTRY_VERIFY_WITH_TIMEOUT(watcher.isFinished(), 20000);
    const QStringList found = watcher.result();
    QVERIFY2(!found.isEmpty(), qPrintable(word));
    QCOMPARE(found.first(), first);
    // At most seven suggestions come back, and the word itself is never among them.
    QVERIFY(found.size() <= 7);
    QVERIFY(!found.contains(word));
}

void tst_Speller::findsInstalledDictionaries()
{
    QTemporaryDir own;
    QTemporaryDir system;
    touch(own.filePath(QStringLiteral("en_GB.aff")));
    touch(own.filePath(QStringLiteral("en_GB.dic")));
    touch(system.filePath(QStringLiteral("en_GB.aff")));
    touch(system.filePath(QStringLiteral("en_GB.dic")));
    // These two files with an en_GB pair in both folders give one de_DE and one en_GB, so a name
    // found twice is listed once.
    touch(system.filePath(QStringLiteral("de_DE.aff")));
    touch(system.filePath(QStringLiteral("de_DE.dic")));
    // Not dictionaries: an .aff with no .dic beside it, a hyphenation pattern.
    touch(system.filePath(QStringLiteral("fr_FR.aff")));
    touch(system.filePath(QStringLiteral("hyph_en_GB.aff")));
    touch(system.filePath(QStringLiteral("hyph_en_GB.dic")));

    // The folder named "missing" is never created and is passed over without an error; the names
    // come out in order, de_DE before en_GB, even though en_GB is found first.
    const QList<dictionaries::Installed> found =
        dictionaries::find({own.path(), own.filePath(QStringLiteral("missing")), system.path()});
    QStringList names;
    for (const dictionaries::Installed& one : found)
        names << one.name;
    QCOMPARE(names, (QStringList{QStringLiteral("de_DE"), QStringLiteral("en_GB")}));
    // The user's own comes before the system's.
    QCOMPARE(found.at(1).affPath, own.filePath(QStringLiteral("en_GB.aff")));

    // The user's own first, and Debian's folder whatever $XDG_DATA_DIRS says.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // Both variables are saved before they are changed and put back right after folders() runs.
    const QByteArray dataDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", QFile::encodeName(own.path()));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system.path()));
    const QStringList folders = dictionaries::folders();
    qputenv("XDG_DATA_HOME", dataHome);
    qputenv("XDG_DATA_DIRS", dataDirs);
    // value(0) gives an empty string for an empty list instead of failing.
    QCOMPARE(folders.value(0), own.filePath(QStringLiteral("hunspell")));
    QVERIFY(folders.contains(system.filePath(QStringLiteral("hunspell"))));
    // Debian's folder comes last.
    QCOMPARE(folders.last(), QStringLiteral("/usr/share/hunspell"));
}

void tst_Speller::chooses_data()
{
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("chosen");

    // Paired with a system locale of de_DE, this list shows that en_GB wins over the system's own
    // language.
    const QStringList many = {QStringLiteral("de_DE"), QStringLiteral("en_GB"),
                              QStringLiteral("en_US")};
    const QStringList noBritish = {QStringLiteral("de_DE"), QStringLiteral("en_US"),
                                   QStringLiteral("fr_FR")};
    QTest::newRow("British English by default, whatever the system's language")
        << many << QString() << QStringLiteral("de_DE") << QStringLiteral("en_GB");
    QTest::newRow("the one chosen last time")
        << many << QStringLiteral("en_US") << QStringLiteral("en_GB") << QStringLiteral("en_US");
    // A remembered name that is no longer installed is ignored, and the rule for no memory
    // applies.
    QTest::newRow("one chosen last time and since removed: British English")
        << many << QStringLiteral("nl_NL") << QStringLiteral("de_DE") << QStringLiteral("en_GB");
    QTest::newRow("no British English: the system's language")
        << noBritish << QString() << QStringLiteral("fr_FR") << QStringLiteral("fr_FR");
    // en_US matches both the language and the country, so it beats en_AU.
    QTest::newRow("no British English: the system's own country before another's")
        << QStringList{QStringLiteral("en_AU"), QStringLiteral("en_US")} << QString()
        << QStringLiteral("en_US") << QStringLiteral("en_US");
    // en_IE is not installed, so the one other English dictionary, en_US, is taken.
    QTest::newRow("no British English: the system's language in another country")
        << noBritish << QString() << QStringLiteral("en_IE") << QStringLiteral("en_US");
    // pl_PL matches nothing here, so the first entry in the list is taken.
    QTest::newRow("neither: the first installed")
        << noBritish << QString() << QStringLiteral("pl_PL") << QStringLiteral("de_DE");
    // With nothing installed, choose returns an empty name even when one was remembered.
    QTest::newRow("none installed: none")
        << QStringList() << QStringLiteral("en_GB") << QStringLiteral("en_GB") << QString();
}

void tst_Speller::chooses()
{
    QFETCH(QStringList, installed);
    QFETCH(QString, remembered);
    QFETCH(QString, system);
    QFETCH(QString, chosen);

    QList<dictionaries::Installed> list;
    for (const QString& name : installed)
        list.append({name, QStringLiteral("/nowhere/%1.aff").arg(name)});
    QCOMPARE(dictionaries::choose(list, remembered, QLocale(system)), chosen);
}

void tst_Speller::namesDictionaries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    QTest::newRow("British English")
        << QStringLiteral("en_GB") << QStringLiteral("English (United Kingdom)");
    QTest::newRow("a language alone") << QStringLiteral("de") << QStringLiteral("German");
    // A name that no locale can read is shown as it is.
    QTest::newRow("a name no language has")
        << QStringLiteral("mywords") << QStringLiteral("mywords");
}

void tst_Speller::namesDictionaries()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QCOMPARE(dictionaries::displayName(name), shown);
}

// QTEST_GUILESS_MAIN supplies main with a QCoreApplication, and the speller's tests need nothing
// more.
QTEST_GUILESS_MAIN(tst_Speller)
#include "tst_speller.moc"
