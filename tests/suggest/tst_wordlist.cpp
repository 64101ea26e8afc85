// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The word-list reader: the line format, the character sets, the 5001-line limit and the files
// that cannot be read.
#include "suggest/wordlist.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using wordlist::LoadResult;
using Status = wordlist::LoadResult::Status;

// Qt Test fixture in which every test slot reads its rows from the matching _data slot. All rows
// share one temporary directory, and writeFile puts each row's bytes into the same file there
// before wordlist::load reads it.
class tst_WordList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheLineFormat_data();
    void readsTheLineFormat();
    void readsLineEndsThatFallBetweenTwoReads_data();
    void readsLineEndsThatFallBetweenTwoReads();
    void keepsAtMost5001Lines_data();
    void keepsAtMost5001Lines();
    void leavesOutOnlyTheLinesTooLong_data();
    void leavesOutOnlyTheLinesTooLong();
    void reportsAFileThatCannotBeRead_data();
    void reportsAFileThatCannotBeRead();

private:
    // Writes the row's bytes to list.txt in m_dir and returns its path. A fixture that cannot be
    // written stops the whole run with qFatal instead of failing only that row.
    QString writeFile(const QByteArray& bytes);

    // Created once with the test object and shared by every row, so anything one test makes here,
    // such as folder.txt, is still there for later rows.
    QTemporaryDir m_dir;
};

QString tst_WordList::writeFile(const QByteArray& bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("list.txt"));
    QFile file(path);
    // Truncate is needed because every row reuses list.txt: without it, a shorter fixture would
    // keep the tail of a longer one from an earlier row. Comparing the written count with the size
    // also catches a short write.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

void tst_WordList::readsTheLineFormat_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("two lines ended by CR LF are two entries")
        << QByteArray("The Last Lighthouse\r\nSalt and Smoke\r\n")
        << QStringList{QStringLiteral("The Last Lighthouse"), QStringLiteral("Salt and Smoke")};
    QTest::newRow("an empty line in the middle is no entry")
        << QByteArray("lantern\r\n\r\ncopper\r\n")
        << QStringList{QStringLiteral("lantern"), QStringLiteral("copper")};
    // The file is valid UTF-8, so the multi-byte spaces in the fourth line decode as whitespace
    // and that line is blank. The two empty lines at the end add nothing either.
    QTest::newRow("lines of spaces, tabs and no-break spaces are no entries")
        << QByteArray("   \r\nlantern\r\n\t \t\r\n\xC2\xA0\xE3\x80\x80 \r\ncopper\r\n\r\n\r\n")
        << QStringList{QStringLiteral("lantern"), QStringLiteral("copper")};
    QTest::newRow("a line of one tab alone is no entry")
        << QByteArray("lantern\r\n\t\r\ncopper")
        << QStringList{QStringLiteral("lantern"), QStringLiteral("copper")};
    QTest::newRow("a line of one space alone is no entry")
        << QByteArray("lantern\r\n \r\ncopper")
        << QStringList{QStringLiteral("lantern"), QStringLiteral("copper")};
    QTest::newRow("a line of one no-break space alone is no entry")
        << QByteArray("lantern\r\n\xC2\xA0\r\ncopper")
        << QStringList{QStringLiteral("lantern"), QStringLiteral("copper")};
    QTest::newRow("a last line of one tab, with no terminator, is no entry")
        << QByteArray("lantern\r\n\t") << QStringList{QStringLiteral("lantern")};
    // Only a line that is wholly whitespace is dropped; every other line keeps its leading and
    // trailing spaces, tabs and no-break spaces untouched.
    QTest::newRow("the spaces around words are kept")
        << QByteArray("  lantern \t\r\n\xC2\xA0"
                      "copper\xC2\xA0\r\n")
        << QStringList{QStringLiteral("  lantern \t"), QStringLiteral("\u00A0copper\u00A0")};
    // The 0xE9 byte is not valid UTF-8, so the whole file is read as Windows-1252, where the lone
    // 0xA0 is a no-break space and its line counts as blank.
    QTest::newRow("a Windows-1252 no-break space alone is no entry")
        << QByteArray("caf\xE9\r\n\xA0\r\n") << QStringList{QStringLiteral("caf\u00E9")};
    // One encoding is chosen for the whole file: the later 0xE9 forces Windows-1252, so the first
    // line becomes U+00C2 followed by a no-break space, which is not blank and is kept.
    QTest::newRow("read as Windows-1252, a UTF-8 no-break space is a letter and a space")
        << QByteArray("\xC2\xA0\r\ncaf\xE9\r\n")
        << QStringList{QStringLiteral("\u00C2\u00A0"), QStringLiteral("caf\u00E9")};
    QTest::newRow("a lone CR ends a line")
        << QByteArray("lantern\rwhisper\rcopper\r")
        << QStringList{QStringLiteral("lantern"), QStringLiteral("whisper"),
                       QStringLiteral("copper")};
    QTest::newRow("a lone LF ends a line")
        << QByteArray("lantern\nwhisper\n")
        << QStringList{QStringLiteral("lantern"), QStringLiteral("whisper")};
    // A CR directly followed by LF is one terminator, not a line end plus an empty line, so
    // "a\rb\nc\r\nd" gives exactly four entries.
    QTest::newRow("CR, LF and CR LF mixed in one file each end one line")
        << QByteArray("a\rb\nc\r\nd")
        << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                       QStringLiteral("d")};
    QTest::newRow("a last line without a terminator is an entry")
        << QByteArray("lantern\r\nwhisper")
        << QStringList{QStringLiteral("lantern"), QStringLiteral("whisper")};
    QTest::newRow("an empty file has no entries") << QByteArray() << QStringList();
    // Three line ends with nothing between them leave only empty lines: no entries, yet the status
    // is still Ok.
    QTest::newRow("a file of line ends alone has no entries")
        << QByteArray("\r\n\n\r") << QStringList();
    QTest::newRow("spaces, tabs, commas and quotes are kept as they are")
        << QByteArray("  two leading, \"quoted\"\t \r\n")
        << QStringList{QStringLiteral("  two leading, \"quoted\"\t ")};
    // No duplicates are removed; every non-blank line takes its own slot.
    QTest::newRow("a line that appears twice is two entries")
        << QByteArray("copper\r\ncopper\r\n")
        << QStringList{QStringLiteral("copper"), QStringLiteral("copper")};
    QTest::newRow("a leading byte-order mark is dropped")
        << QByteArray("\xEF\xBB\xBF"
                      "caf\xC3\xA9\r\nna\xC3\xAFve\r\n")
        << QStringList{QStringLiteral("caf\u00E9"), QStringLiteral("na\u00EFve")};
    QTest::newRow("a file that is not UTF-8 is read as Windows-1252")
        << QByteArray("\x93quoted\x94\r\ncaf\xE9\r\n\x80 5\r\n")
        << QStringList{QStringLiteral("\u201Cquoted\u201D"), QStringLiteral("caf\u00E9"),
                       QStringLiteral("\u20AC 5")};
    // A UTF-8 lead byte with nothing after it makes the file invalid UTF-8, so it falls back to
    // Windows-1252 and 0xC3 becomes U+00C3 instead of being dropped.
    QTest::newRow("a UTF-8 sequence cut off by the end of the file keeps its byte")
        << QByteArray("caf\xC3") << QStringList{QStringLiteral("caf\u00C3")};
}

// Besides the status and count, every slot up to wordlist::capacity is checked, so slots past the
// last entry must hold an empty QString.
void tst_WordList::readsTheLineFormat()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);

    auto slots = std::make_unique<wordlist::Slots>();
    // No read size is passed here, so load uses its default; the next test gives a small one.
    const LoadResult result = wordlist::load(writeFile(bytes), *slots);

    QCOMPARE(result.status, Status::Ok);
    QCOMPARE(result.count, entries.size());
    for (int i = 0; i < wordlist::capacity; ++i)
        QCOMPARE((*slots)[i], i < entries.size() ? entries.at(i) : QString());
}

void tst_WordList::readsLineEndsThatFallBetweenTwoReads_data()
{
    // The file is read a few bytes at a time, so that a line end or a byte-order mark falls
    // across the boundary between two reads; the entries are what one read of the whole file
    // gives.
    QTest::addColumn<QByteArray>("bytes");
    // Passed as load's third argument: how many bytes each read of the file takes.
    QTest::addColumn<int>("readSize");
    QTest::addColumn<QStringList>("entries");

    const QStringList abcDef{QStringLiteral("abc"), QStringLiteral("def")};
    // With 4 bytes a read, the reads are "abc\r", "\ndef" and "\r\n". The CR that ends the first
    // read must wait for the next byte, so that the LF is not taken as a second line end.
    QTest::newRow("CR ends one read and its LF begins the next: one line end")
        << QByteArray("abc\r\ndef\r\n") << 4 << abcDef;
    QTest::newRow("CR LF split in every line of a longer file")
        << QByteArray("abc\r\ndef\r\nghi\r\n") << 4
        << QStringList{QStringLiteral("abc"), QStringLiteral("def"), QStringLiteral("ghi")};
    QTest::newRow("CR LF split, then an empty line split the same way")
        << QByteArray("abc\r\n\r\ndef") << 4 << abcDef;
    // The reads are "abc\r" and "def". The held CR sees 'd' next, so it ends "abc" on its own.
    QTest::newRow("a lone CR at the end of a read, text after it")
        << QByteArray("abc\rdef") << 4 << abcDef;
    // The reads are "abc\r", "\r\xC2\xA0d" and "ef". The held CR meets another CR: the first ends
    // "abc", the second ends an empty line, and the no-break space stays at the front of the next
    // entry.
    QTest::newRow("a lone CR ends a read and a CR begins the next: an empty line between")
        << QByteArray("abc\r\r\xC2\xA0"
                      "def")
        << 4 << QStringList{QStringLiteral("abc"), QStringLiteral("\u00A0def")};
    QTest::newRow("a LF at the end of a read") << QByteArray("abc\ndef") << 4 << abcDef;
    // The CR held at the end of the only read is closed by the end of the file. No empty entry
    // follows it.
    QTest::newRow("a CR as the last byte of the last read adds no entry")
        << QByteArray("abc\r") << 4 << QStringList{QStringLiteral("abc")};
    // With one byte a read, every CR is held across a read boundary.
    QTest::newRow("one byte a read") << QByteArray("abc\r\ndef\r\n") << 1 << abcDef;
    // The line is gathered over five reads into one entry.
    QTest::newRow("a line longer than a read is one entry")
        << QByteArray("lighthouse keeper\r\n") << 4
        << QStringList{QStringLiteral("lighthouse keeper")};
    // With 2 bytes a read, the byte-order mark arrives as "\xEF\xBB" then "\xBF", so detecting it
    // must keep the first two bytes until the third is seen.
    QTest::newRow("a byte-order mark split over two reads is dropped") << QByteArray("\xEF\xBB\xBF"
                                                                                     "abc\r\ndef")
                                                                       << 2 << abcDef;
    // The reads split é into "caf\xC3" and "\xA9\r\n". The partial sequence is carried over, so
    // the file still counts as UTF-8.
    QTest::newRow("a UTF-8 letter split over two reads")
        << QByteArray("caf\xC3\xA9\r\n") << 4 << QStringList{QStringLiteral("caf\u00E9")};
    // Only two bytes of a possible byte-order mark reach the end of the file, so they are text.
    // They are not valid UTF-8, so Windows-1252 gives U+00EF and U+00BB.
    QTest::newRow("a file of two bytes that begin like a byte-order mark is text")
        << QByteArray("\xEF\xBB") << 1 << QStringList{QStringLiteral("\u00EF\u00BB")};
}

void tst_WordList::readsLineEndsThatFallBetweenTwoReads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, readSize);
    QFETCH(QStringList, entries);

    auto slots = std::make_unique<wordlist::Slots>();
    const LoadResult result = wordlist::load(writeFile(bytes), *slots, readSize);

    QCOMPARE(result.status, Status::Ok);
    // A plain read sets no reason; an empty reason is compared, as a QString.
    QCOMPARE(result.reason, QString());
    QStringList read;
    // Only the first count slots are gathered, so the comparison checks both the order of the
    // entries and how many there are.
    for (int i = 0; i < result.count; ++i)
        read << (*slots)[size_t(i)];
    QCOMPARE(read, entries);
}

void tst_WordList::keepsAtMost5001Lines_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<QByteArray>("ending");
    QTest::addColumn<Status>("status");

    QTest::newRow("5001 lines each ended by CR LF fill every slot")
        << 5001 << QByteArray("\r\n") << Status::Ok;
    QTest::newRow("5001 lines with no terminator after the last fill every slot")
        << 5001 << QByteArray() << Status::Ok;
    QTest::newRow("5002 lines keep the first 5001")
        << 5002 << QByteArray("\r\n") << Status::TooManyLines;
    // After the 5001st entry come a terminator, an empty line and a line of one space. None of
    // these is an entry, so the status stays Ok.
    QTest::newRow("blank lines after the 5001st entry are no more entries")
        << 5001 << QByteArray("\r\n\r\n \r\n") << Status::Ok;
    // "last" is the 5002nd entry, so the status is TooManyLines while count and the last slot stay
    // at 5001.
    QTest::newRow("a 5002nd entry after blank lines is one too many")
        << 5001 << QByteArray("\r\n\r\n \r\nlast") << Status::TooManyLines;
    // The extra line is 10001 bytes long. It is dropped for its length before it is counted, so it
    // does not make the file too long.
    QTest::newRow("a line left out for its length takes no slot")
        << 5001 << QByteArray("\r\n" + QByteArray(10001, 'y')) << Status::Ok;
}

void tst_WordList::keepsAtMost5001Lines()
{
    QFETCH(int, lines);
    QFETCH(QByteArray, ending);
    QFETCH(Status, status);

    // Blank lines between the entries take no slot.
    QByteArray bytes;
    for (int line = 1; line <= lines; ++line)
        bytes += "line " + QByteArray::number(line) + (line < lines ? "\r\n \r\n" : "");
    bytes += ending;

    auto slots = std::make_unique<wordlist::Slots>();
    const LoadResult result = wordlist::load(writeFile(bytes), *slots);

    QCOMPARE(result.status, status);
    // The count is 5001 in every row, including those with a 5002nd entry, which is dropped.
    QCOMPARE(result.count, 5001);
    QCOMPARE(slots->front(), QStringLiteral("line 1"));
    QCOMPARE(slots->back(), QStringLiteral("line 5001"));
    if (status == Status::TooManyLines)
        QCOMPARE(result.reason,
                 QStringLiteral("more than 5001 lines: only the first 5001 are used"));
}

void tst_WordList::leavesOutOnlyTheLinesTooLong_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("reason");

    const QByteArray limit(10000, 'x');
    // The limit counts the bytes of a line without its terminator: 10000 are kept, 10001 are
    // dropped.
    const QByteArray over(10001, 'y');
    QTest::newRow("10000 bytes are an entry, 10001 are left out and named")
        << QByteArray("a\r\n" + limit + "\r\n" + over + "\r\nb")
        << QStringList{QStringLiteral("a"), QString::fromLatin1(limit), QStringLiteral("b")}
        << QStringLiteral("line 3 is longer than 10000 bytes and was left out");
    // The first line is 10003 bytes with the byte-order mark, yet it is kept and no reason is set.
    QTest::newRow("the byte-order mark is no part of the first line's length")
        << QByteArray("\xEF\xBB\xBF" + limit) << QStringList{QString::fromLatin1(limit)}
        << QString();
    QTest::newRow("a long last line without a terminator is left out")
        << QByteArray("a\r\n" + over) << QStringList{QStringLiteral("a")}
        << QStringLiteral("line 2 is longer than 10000 bytes and was left out");
    // The 200000-byte line is dropped whole, and none of its bytes leak into "b", which follows a
    // lone CR.
    QTest::newRow("a line of 200 KB, longer than one read, is left out whole")
        << QByteArray("a\n" + QByteArray(200000, 'z') + "\rb\r")
        << QStringList{QStringLiteral("a"), QStringLiteral("b")}
        << QStringLiteral("line 2 is longer than 10000 bytes and was left out");
    QTest::newRow("two long lines are both named")
        << QByteArray(over + "\nmiddle\n" + over) << QStringList{QStringLiteral("middle")}
        << QStringLiteral("lines 1 and 3 are longer than 10000 bytes and were left out");

    QByteArray eight;
    QStringList kept;
    // Builds 16 lines: the odd ones, "1" to "15", are kept, and the 8 even ones are 10001 bytes
    // long. The reason names 2, 4, 6, 8 and 10, then counts 12, 14 and 16 as "3 more".
    for (int line = 1; line <= 16; ++line) {
        if (line % 2 == 0) {
            eight += over + "\r\n";
        } else {
            eight += QByteArray::number(line) + "\r\n";
            kept << QString::number(line);
        }
    }
    QTest::newRow("the first five long lines are named, the rest counted")
        << eight << kept
        << QStringLiteral("lines 2, 4, 6, 8, 10 and 3 more are longer than 10000 bytes and were "
                          "left out");
}

void tst_WordList::leavesOutOnlyTheLinesTooLong()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(QString, reason);

    auto slots = std::make_unique<wordlist::Slots>();
    const LoadResult result = wordlist::load(writeFile(bytes), *slots);

    // Dropping overlong lines never changes the status; it is reported only through reason.
    QCOMPARE(result.status, Status::Ok);
    QCOMPARE(result.count, entries.size());
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE((*slots)[i], entries.at(i));
    // The slot just after the last entry must be empty. Nothing from a dropped line is stored.
    QCOMPARE((*slots)[entries.size()], QString());
    QCOMPARE(result.reason, reason);
}

void tst_WordList::reportsAFileThatCannotBeRead_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    // In Qt's words for the error, the same in every locale.
    QTest::newRow("a missing file gives the system's words")
        << QStringLiteral("missing.txt") << QStringLiteral("No such file or directory");
    QTest::newRow("a folder in the file's place is refused")
        << QStringLiteral("folder.txt") << QStringLiteral("it is a folder, not a file");
}

void tst_WordList::reportsAFileThatCannotBeRead()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // Runs for every row. mkpath succeeds even when the folder already exists, so folder.txt is a
    // directory in both rows, and missing.txt is never created.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.txt")));

    auto slots = std::make_unique<wordlist::Slots>();
    const LoadResult result = wordlist::load(m_dir.filePath(name), *slots);

    // A file that cannot be read gives Unreadable, a count of 0 and an untouched first slot.
    QCOMPARE(result.status, Status::Unreadable);
    QCOMPARE(result.count, 0);
    QCOMPARE(result.reason, reason);
    QCOMPARE(slots->front(), QString());
}

// Runs the tests under a QCoreApplication without a GUI. The moc include is needed because the
// class with Q_OBJECT is declared in this .cpp file.
QTEST_GUILESS_MAIN(tst_WordList)
#include "tst_wordlist.moc"
