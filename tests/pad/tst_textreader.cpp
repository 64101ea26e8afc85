// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The reader behind Open: which bytes become which text, and which files are refused and why.
#include "pad/textfile.h"
#include "pad/textreader.h"

#include "common/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using Status = textreader::Result::Status;
// Registers Status as a metatype so it can serve as a column type in the data tables of
// filesThatAreRefused.
Q_DECLARE_METATYPE(Status)

class tst_TextReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void bytesBecomeText_data();
    void bytesBecomeText();
    void bytesThatAreNoText_data();
    void bytesThatAreNoText();
    void filesAreReadThroughTheirPath_data();
    void filesAreReadThroughTheirPath();
    void filesThatAreRefused_data();
    void filesThatAreRefused();
};

void tst_TextReader::bytesBecomeText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    // Empty input decodes with status Ok and an empty string; it is not treated as an error.
    QTest::newRow("an empty file is no text") << QByteArray() << QString();
    QTest::newRow("UTF-8, its one line end at the end dropped")
        << QByteArray("caf\xC3\xA9 \xE2\x80\x93 \xF0\x9F\x98\x80\n")
        << QStringLiteral("caf\u00E9 \u2013 \U0001F600");
    // Only one leading mark is removed. The next row shows that a second mark stays in the text as
    // U+FEFF.
    QTest::newRow("a UTF-8 byte-order mark is dropped") << QByteArray("\xEF\xBB\xBF"
                                                                      "abc")
                                                        << QStringLiteral("abc");
    QTest::newRow("a file that is only a byte-order mark is no text")
        << QByteArray("\xEF\xBB\xBF") << QString();
    QTest::newRow("a second byte-order mark is text") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                                    "abc")
                                                      << QStringLiteral("\uFEFFabc");
    // The explicit size of 20 is needed because the literal holds zero bytes. Without it,
    // QByteArray would stop at the first zero byte: 2 mark bytes plus 9 two-byte units make 20. CR
    // LF becomes LF here, and the last line end is dropped, just as in UTF-8.
    QTest::newRow("UTF-16 little-endian with its mark, as Notepad writes it")
        << QByteArray("\xFF\xFE"
                      "c\0a\0f\0\xE9\0\r\0\n\0!\0\r\0\n\0",
                      20)
        << QStringLiteral("caf\u00E9\n!");
    // The size of 8 is given for the same reason: 2 mark bytes plus three two-byte units. The last
    // two units must join into one character.
    QTest::newRow("UTF-16 big-endian with its mark, a surrogate pair whole")
        << QByteArray("\xFE\xFF\0a\xD8\x3D\xDE\x00", 8) << QStringLiteral("a\U0001F600");
    QTest::newRow("Windows-1252 where the bytes are not UTF-8")
        << QByteArray("caf\xE9 \x80 5\r\n") << QStringLiteral("caf\u00E9 \u20AC 5");
    // The encoding is chosen for the whole file. A single invalid sequence sends the entire file
    // to Windows-1252, so even the valid pair at its start comes out as two separate characters.
    QTest::newRow("one sequence that is not UTF-8 makes the whole file Windows-1252")
        << QByteArray("\xC3\xA9 and \xE9") << QStringLiteral("\u00C3\u00A9 and \u00E9");
    // The mark is stripped whichever encoding is chosen afterwards.
    QTest::newRow("Windows-1252 after a UTF-8 byte-order mark: the mark still goes")
        << QByteArray("\xEF\xBB\xBF"
                      "caf\xE9")
        << QStringLiteral("caf\u00E9");
    // CR LF, a lone CR and a lone LF each become one LF. After that, exactly one line end at the
    // very end is removed.
    QTest::newRow("CR LF, CR and LF each end a line")
        << QByteArray("a\r\nb\rc\nd") << QStringLiteral("a\nb\nc\nd");
    // Traced: "a\r\n\r\n" becomes "a\n\n", and dropping one line end leaves "a\n".
    QTest::newRow("of two line ends at the end, one stays")
        << QByteArray("a\r\n\r\n") << QStringLiteral("a\n");
    QTest::newRow("a CR alone at the end is the one line end dropped")
        << QByteArray("a\r") << QStringLiteral("a");
    // LF followed by CR is not a pair, so "a\n\r" becomes "a\n\n" and then "a\n".
    QTest::newRow("LF then CR are two line ends") << QByteArray("a\n\r") << QStringLiteral("a\n");
    QTest::newRow("a file of one line end is no text") << QByteArray("\r\n") << QString();
    // Tab and form feed are accepted, while the controls in bytesThatAreNoText are refused.
    QTest::newRow("tab and form feed are text")
        << QByteArray("a\tb\fc") << QStringLiteral("a\tb\fc");
    QTest::newRow("a no-break space stays one") << QByteArray("a\xC2\xA0"
                                                              "b")
                                                << QStringLiteral("a\u00A0b");
    // What Brellin itself writes opens to exactly what was saved.
    for (const QString& saved : {QString(), QStringLiteral("one"), QStringLiteral("one\n"),
                                 QStringLiteral("\n\nthree\n\n"), QStringLiteral("a\n\nb")})
        QTest::addRow("a file Brellin saved from \"%s\"",
                      qPrintable(QString(saved).replace(u'\n', QStringLiteral("\\n"))))
            << textfile::encode(saved) << saved;
}

// Every accepted input must come back with status Ok and an empty reason, so a successful decode
// never carries a message.
void tst_TextReader::bytesBecomeText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const textreader::Result result = textreader::decode(bytes);
    QCOMPARE(result.status, Status::Ok);
    QCOMPARE(result.reason, QString());
    QCOMPARE(result.text, text);
}

// A reason gives the 1-based line number, counted after line ends are merged, and names the
// character: "a NUL character" for zero, otherwise its U+ code point.
void tst_TextReader::bytesThatAreNoText_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");

    const QString line = QStringLiteral("it is not a text file: line %1 holds ");
    QTest::newRow("a NUL byte, in the line it is in")
        << QByteArray("one\ntwo\0", 8) << line.arg(2) + QStringLiteral("a NUL character");
    QTest::newRow("an escape") << QByteArray("\x1B[0m")
                               << line.arg(1) + QStringLiteral("the control character U+001B");
    QTest::newRow("a CR LF counts as one line end")
        << QByteArray("a\r\nb\r\n\x01")
        << line.arg(3) + QStringLiteral("the control character U+0001");
    QTest::newRow("a vertical tab")
        << QByteArray("a\vb") << line.arg(1) + QStringLiteral("the control character U+000B");
    QTest::newRow("a DEL") << QByteArray("a\x7F")
                           << line.arg(1) + QStringLiteral("the control character U+007F");
    // Controls are judged after decoding, so a C1 code point that arrives through valid UTF-8 is
    // refused as well.
    QTest::newRow("a C1 control in UTF-8")
        << QByteArray("a\xC2\x85") << line.arg(1) + QStringLiteral("the control character U+0085");
    QTest::newRow("a byte that Windows-1252 leaves undefined")
        << QByteArray("caf\xE9\r\n\x81")
        << line.arg(2) + QStringLiteral("the control character U+0081");
    QTest::newRow("a control character in UTF-16")
        << QByteArray("\xFF\xFE\x07\0", 4)
        << line.arg(1) + QStringLiteral("the control character U+0007");
    // The three invalid UTF-16 rows share one reason with no line number. A file that starts with
    // a UTF-16 mark is refused rather than read again in another encoding.
    const QString utf16 =
        QStringLiteral("it is not a text file: it begins as UTF-16 but is not valid UTF-16");
    // The odd size of 5 leaves half of a two-byte unit after the mark.
    QTest::newRow("UTF-16 with half a character at its end") << QByteArray("\xFF\xFE"
                                                                           "a\0b",
                                                                           5)
                                                             << utf16;
    QTest::newRow("UTF-16 with a high surrogate alone") << QByteArray("\xFF\xFE\x3D\xD8"
                                                                      "a\0",
                                                                      6)
                                                        << utf16;
    QTest::newRow("UTF-16 with a low surrogate alone")
        << QByteArray("\xFE\xFF\xDE\x00", 4) << utf16;
}

// A refusal must also leave the text empty, so no part of the file is handed on.
void tst_TextReader::bytesThatAreNoText()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const textreader::Result result = textreader::decode(bytes);
    QCOMPARE(result.status, Status::NotText);
    QCOMPARE(result.reason, reason);
    QCOMPARE(result.text, QString());
}

void tst_TextReader::filesAreReadThroughTheirPath_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("limit");

    // A file whose size equals the limit is accepted. The same 1000 bytes with a limit of 999 are
    // refused in filesThatAreRefused.
    QTest::newRow("a file of exactly the limit") << QByteArray(1000, 'x') << qint64(1000);
    // Larger than one read of the reader's, and larger than a pipe's buffer.
    QTest::newRow("a text of 3 MB, read whole")
        << QByteArray("one line of a long story\r\n").repeated(120000) << textreader::maxFileBytes;
}

void tst_TextReader::filesAreReadThroughTheirPath()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, limit);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("story.txt"));
    QVERIFY(writeFile(path, bytes));
    // A link is followed: it is the file the user chose.
    const QString link = dir.filePath(QStringLiteral("link.txt"));
    // Both the real path and the link must give the same result.
    QVERIFY(QFile::link(path, link));
    for (const QString& name : {path, link}) {
        const textreader::Result result = textreader::read(name, limit);
        QCOMPARE(result.status, Status::Ok);
        // The expected text comes from decode rather than from a literal, so this row checks
        // reading alone; decoding is covered by the tests above.
        QCOMPARE(result.text, textreader::decode(bytes).text);
    }
}

void tst_TextReader::filesThatAreRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<Status>("status");
    QTest::addColumn<QString>("reason");

    // The reason states the limit that was passed: 999 bytes here, and maxFileBytes, shown as 64
    // MB, in the next row.
    QTest::newRow("a file one byte over the limit")
        << QStringLiteral("over") << Status::TooLarge
        << QStringLiteral("it is larger than 999 bytes");
    // Resizing without writing makes the file one byte over maxFileBytes, and it must be refused
    // by its size alone.
    QTest::newRow("a sparse file of 64 MB and a byte, never read")
        << QStringLiteral("sparse") << Status::TooLarge
        << QStringLiteral("it is larger than 64 MB");
    QTest::newRow("a folder") << QStringLiteral("folder") << Status::NotAFile
                              << QStringLiteral("it is a folder, not a file");
    QTest::newRow("a device") << QStringLiteral("device") << Status::NotAFile
                              << QStringLiteral("it is a device, not a file");
    // No writer ever opens the pipe, so a reader that opened it for reading would block and the
    // test would hang.
    QTest::newRow("a named pipe, never waited on")
        << QStringLiteral("pipe") << Status::NotAFile << QStringLiteral("it is not a regular file");
    // Nothing is created at the path for this row, and the reason is the system's error text.
    QTest::newRow("a file that has vanished") << QStringLiteral("vanished") << Status::Unreadable
                                              << QStringLiteral("No such file or directory");
    QTest::newRow("a file that may not be read")
        << QStringLiteral("forbidden") << Status::Unreadable << QStringLiteral("Permission denied");
    QTest::newRow("a file of binary data") << QStringLiteral("binary") << Status::NotText
                                           << QStringLiteral("it is not a text file: line 2 "
                                                             "holds the control character U+001A");
}

void tst_TextReader::filesThatAreRefused()
{
    QFETCH(QString, kind);
    QFETCH(Status, status);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("story.txt"));
    // Only the "over" row lowers the limit; every other kind is read against maxFileBytes.
    qint64 limit = textreader::maxFileBytes;
    if (kind == QLatin1String("over")) {
        QVERIFY(writeFile(path, QByteArray(1000, 'x')));
        limit = 999;
    } else if (kind == QLatin1String("sparse")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(textreader::maxFileBytes + 1));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("story.txt")));
    } else if (kind == QLatin1String("device")) {
        // /dev/zero is a character device that never runs out of bytes, so it must be refused
        // before any read.
        path = QStringLiteral("/dev/zero");
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("forbidden")) {
        if (::geteuid() == 0)
            QSKIP("root may read any file; the test runs as a user where ctest runs as root");
        QVERIFY(writeFile(path, "secret"));
        // Leaving only write permission for the owner makes opening for reading fail for any user
        // other than root, which is why root skips this row.
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    } else if (kind == QLatin1String("binary")) {
        // The first bytes of a PNG picture.
        QVERIFY(writeFile(path, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)));
    }
    const textreader::Result result = textreader::read(path, limit);
    QCOMPARE(result.status, status);
    QCOMPARE(result.reason, reason);
    QCOMPARE(result.text, QString());
}

// The reader needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_TextReader)
#include "tst_textreader.moc"
