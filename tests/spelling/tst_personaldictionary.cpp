// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The personal dictionary's file: read with the care a word list gets, written whole, and never
// written over where it could not be read. Run as an ordinary user, as permissions matter.
#include "spelling/personaldictionary.h"

#include "common/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

// Each test function writes its files into the one m_dir, which lives as long as the test object,
// so files from one function are still there in the next; the functions that share file() rewrite
// it with writeFile before reading.
class tst_PersonalDictionary : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followsTheDataFolder();
    void reads_data();
    void reads();
    void readsWhatIsNoFile_data();
    void readsWhatIsNoFile();
    void addsAndWritesWhole();
    void addsWhereTheFileCannotBeWritten_data();
    void addsWhereTheFileCannotBeWritten();
    void neverWritesOverAFileNotReadInFull();

private:
    QTemporaryDir m_dir;
    // The default name gives the same path to reads and to neverWritesOverAFileNotReadInFull, so
    // each call writes over whatever the last one left there.
    QString file(const char* name = "dictionary.txt") const
    {
        return m_dir.filePath(QString::fromLatin1(name));
    }
};

// defaultPath looks at XDG_DATA_HOME on each call, as the two calls with different values give
// different answers; the earlier value is put back at the end.
void tst_PersonalDictionary::followsTheDataFolder()
{
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/some/data");
    QCOMPARE(PersonalDictionary::defaultPath(),
             QStringLiteral("/some/data/brellin/dictionary.txt"));
    // Not absolute, so not followed, as the base directories say.
    qputenv("XDG_DATA_HOME", "some/data");
    // A relative value counts as unset, so the path falls back to the home folder's .local/share.
    QCOMPARE(PersonalDictionary::defaultPath(),
             QDir::homePath() + QStringLiteral("/.local/share/brellin/dictionary.txt"));
    qputenv("XDG_DATA_HOME", before);
}

void tst_PersonalDictionary::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<QString>("problem");

    const QString none;
    // The line ends are \n, \r\n and a lone \r, and each ends a word; the hyphen and apostrophe
    // stay inside their words.
    QTest::newRow("one word a line, each line end")
        << QByteArray("Brellin\ngrandad\r\ntheatre-goer\rdon't\n")
        << QStringList{QStringLiteral("Brellin"), QStringLiteral("grandad"),
                       QStringLiteral("theatre-goer"), QStringLiteral("don't")}
        << none;
    // Four lines give one word: the empty and whitespace-only lines are dropped, the spaces around
    // the first Brellin are trimmed, and the second Brellin matches it.
    QTest::newRow("blank lines, spaces around a word and a word twice count once")
        << QByteArray("\n  Brellin \n\t\nBrellin\n") << QStringList{QStringLiteral("Brellin")}
        << none;
    // The byte-order mark is dropped rather than kept as part of the first word.
    QTest::newRow("UTF-8 with a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                                "caf\xC3\xA9\n")
                                                  << QStringList{QStringLiteral("café")} << none;
    // Each of these lines holds a byte that cannot start a valid UTF-8 sequence where it stands,
    // so the whole file falls back to Windows-1252.
    QTest::newRow("bytes that are not UTF-8 are read as Windows-1252")
        << QByteArray("caf\xE9\nna\xEFve\n")
        << QStringList{QStringLiteral("café"), QStringLiteral("naïve")} << none;
    QTest::newRow("a line too long is left out, the others kept")
        << (QByteArray("first\n") + QByteArray(10001, 'x') + QByteArray("\nlast\n"))
        << QStringList{QStringLiteral("first"), QStringLiteral("last")}
        << QStringLiteral("line 2 is longer than 10000 bytes and was left out");
    // 5002 lines, w0 to w5001; the expected words stop at w5000, so only the last line is dropped.
    QByteArray many;
    for (int i = 0; i < 5002; ++i)
        many += "w" + QByteArray::number(i) + '\n';
    QStringList first;
    for (int i = 0; i < 5001; ++i)
        first << QStringLiteral("w%1").arg(i);
    QTest::newRow("past 5001 words, the first 5001")
        << many << first << QStringLiteral("more than 5001 lines: only the first 5001 are used");
}

// Both the words and the problem are compared, so a row without a problem needs the problem to be
// empty.
void tst_PersonalDictionary::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, words);
    QFETCH(QString, problem);

    QVERIFY(writeFile(file(), bytes));
    const PersonalDictionary::Read read = PersonalDictionary::read(file());
    QCOMPARE(read.words, words);
    QCOMPARE(read.problem, problem);
}

// Each row puts something at m_dir/kind that is not a readable regular file.
void tst_PersonalDictionary::readsWhatIsNoFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");

    QTest::newRow("missing, as before the first word is added: no problem")
        << QStringLiteral("missing") << QString();
    QTest::newRow("a folder in its place")
        << QStringLiteral("folder") << QStringLiteral("it is a folder, not a file");
    // Opening a FIFO for reading blocks until a writer opens it, so this row would hang if read
    // opened the path before looking at its type.
    QTest::newRow("a named pipe in its place, never waited on")
        << QStringLiteral("pipe") << QStringLiteral("it is not a regular file");
    // These two texts are the C library's messages for EACCES and ENOENT.
    QTest::newRow("no permission to read it")
        << QStringLiteral("unreadable") << QStringLiteral("Permission denied");
    QTest::newRow("a link to nowhere")
        << QStringLiteral("dangling") << QStringLiteral("No such file or directory");
}

void tst_PersonalDictionary::readsWhatIsNoFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);

    // Root gets past the permission bits, so the file would be read and the row would fail.
    if (kind == QLatin1String("unreadable") && ::geteuid() == 0)
        QSKIP("root reads any file; this runs as an ordinary user");
    const QString path = m_dir.filePath(kind);
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("unreadable"))
        QVERIFY(writeFile(path, "secret\n") && QFile::setPermissions(path, {}));
    else if (kind == QLatin1String("dangling"))
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere")), path));

    const PersonalDictionary::Read read = PersonalDictionary::read(path);
    QCOMPARE(read.words, QStringList());
    QCOMPARE(read.problem, problem);
}

// The path lies two folders below m_dir that do not exist yet, so the first add has to create
// them.
void tst_PersonalDictionary::addsAndWritesWhole()
{
    // Its folder is made as it is needed, private to the user.
    const QString path = m_dir.filePath(QStringLiteral("data/brellin/dictionary.txt"));
    PersonalDictionary dictionary(path);
    dictionary.setRead(PersonalDictionary::read(path));
    QString problem;
    QVERIFY(dictionary.add(QStringLiteral("Brellin"), &problem));
    QVERIFY(dictionary.add(QStringLiteral("café"), &problem));
    // Adding Brellin a second time is still reported as a success, but the file keeps one Brellin
    // line.
    QVERIFY(dictionary.add(QStringLiteral("Brellin"), &problem));
    // The words are written in the order they were added, as UTF-8, one to a line, each line
    // ended.
    QCOMPARE(readAll(path), QByteArray("Brellin\ncaf\xC3\xA9\n"));
    // The mask 0x0077 covers every group and other permission bit in Qt's Permissions flags, so
    // data must be open to its owner alone.
    QCOMPARE(QFileInfo(m_dir.filePath(QStringLiteral("data"))).permissions() & 0x0077, 0);

    // A later run finds them, and keeps them when it adds its own.
    PersonalDictionary later(path);
    // A new object reads back what the first one wrote, so its add writes all three words, not
    // just its own.
    later.setRead(PersonalDictionary::read(path));
    QVERIFY(later.add(QStringLiteral("grandad"), &problem));
    QCOMPARE(readAll(path), QByteArray("Brellin\ncaf\xC3\xA9\ngrandad\n"));
    // Hidden files are listed too, so nothing used while writing may be left beside the
    // dictionary.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("dictionary.txt")});
}

void tst_PersonalDictionary::addsWhereTheFileCannotBeWritten_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("problem");

    QTest::newRow("a folder that may not be written in")
        << QStringLiteral("read-only folder") << QStringLiteral("Permission denied");
    QTest::newRow("a file where its folder should be")
        << QStringLiteral("file for folder") << QStringLiteral("Not a directory");
}

void tst_PersonalDictionary::addsWhereTheFileCannotBeWritten()
{
    QFETCH(QString, kind);
    QFETCH(QString, problem);

    if (kind == QLatin1String("read-only folder") && ::geteuid() == 0)
        QSKIP("root writes anywhere; this runs as an ordinary user");
    // The dictionary goes two levels below this path, so add has to make brellin inside it.
    const QString folder = m_dir.filePath(kind);
    if (kind == QLatin1String("read-only folder"))
        QVERIFY(QDir().mkdir(folder) &&
                QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    else
        QVERIFY(writeFile(folder, "not a folder"));
    PersonalDictionary dictionary(folder + QStringLiteral("/brellin/dictionary.txt"));
    dictionary.setRead(PersonalDictionary::read(dictionary.path()));
    QString said;
    // add reports failure and puts the system's reason into said.
    QVERIFY(!dictionary.add(QStringLiteral("Brellin"), &said));
    QVERIFY2(said.contains(problem), qPrintable(said));
    // Kept for this run all the same.
    QCOMPARE(dictionary.words(), QStringList{QStringLiteral("Brellin")});
    // Gives back write permission so that QTemporaryDir can remove the folder when it is cleaned
    // up.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_PersonalDictionary::neverWritesOverAFileNotReadInFull()
{
    // The same over-long line as in reads: reading leaves it out, so writing the words back would
    // lose it.
    const QByteArray bytes = QByteArray("first\n") + QByteArray(10001, 'x') + "\nlast\n";
    QVERIFY(writeFile(file(), bytes));
    PersonalDictionary dictionary(file());
    dictionary.setRead(PersonalDictionary::read(file()));
    QString problem;
    QVERIFY(!dictionary.add(QStringLiteral("Brellin"), &problem));
    QVERIFY(!problem.isEmpty());
    // The file's bytes stay exactly as they were, while the word is still added in memory.
    QCOMPARE(readAll(file()), bytes);
    QVERIFY(dictionary.words().contains(QStringLiteral("Brellin")));
}

QTEST_GUILESS_MAIN(tst_PersonalDictionary)
#include "tst_personaldictionary.moc"
