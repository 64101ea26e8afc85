// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Saves at the limits: a write that the disk cuts short, and a very large text.
#include "common/modaldriver.h"

#include "common/files.h"
#include "common/padfixture.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class tst_SaveLimits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row sends its limit and length to a separate process, so the save that is cut short
    // runs outside this test process.
    void writeCutShortKeepsTheOldFile_data();
    void writeCutShortKeepsTheOldFile();
    void twentyMegabytesSaveAndReadBackExactly();
};

void tst_SaveLimits::writeCutShortKeepsTheOldFile_data()
{
    // Both values reach the child as decimal strings. In both rows the length is larger than the
    // limit (6000 over 4096, 1000000 over 65536), so the save can never finish whole.
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("length");
    // Below Qt's write-buffer size a cut-short write once went unnoticed until the commit, which
    // then replaced the old file with the truncated one and reported success.
    QTest::newRow("a short text that passes the limit") << 4096 << 6000;
    QTest::newRow("a long text cut off part-way") << 65536 << 1000000;
}

void tst_SaveLimits::writeCutShortKeepsTheOldFile()
{
    QFETCH(int, limit);
    QFETCH(int, length);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    // This known content is written first, so the final comparison can show that the old file was
    // left byte for byte.
    const QByteArray old("the version saved yesterday\r\n");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
    }

    // The save runs in a child with the offscreen platform forced, so it needs no display. The
    // test sees only the child's exit status and its two output streams.
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(LIMITED_SAVE), {dir.path(), QStringLiteral("notes.txt"),
                                               QString::number(limit), QString::number(length)});
    // A wait of -1 has no timeout, so a child that hangs also hangs the test.
    QVERIFY(child.waitForFinished(-1));
    const QString shown = QString::fromLocal8Bit(child.readAllStandardOutput());
    const QString written = QString::fromLocal8Bit(child.readAllStandardError());

    // If the child exits nonzero or crashes, the test fails and prints both streams for diagnosis.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(shown + written));
    // Standard output must name the file by its native path, and both streams must carry the
    // system's reason; standard error puts it after the plain path.
    QVERIFY2(shown.contains(QDir::toNativeSeparators(path)), qPrintable(shown));
    QVERIFY2(shown.contains(QStringLiteral("File too large")), qPrintable(shown));
    QVERIFY2(written.contains(QStringLiteral("could not save %1: File too large").arg(path)),
             qPrintable(written));
    // The old bytes must still be in place, and notes.txt must be the only entry, hidden ones
    // included. Together these show the failed save left no stray file beside it.
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("notes.txt")});
}

void tst_SaveLimits::twentyMegabytesSaveAndReadBackExactly()
{
    QString text;
    QByteArray bytes;
    // The loop test runs before each line is added, so the loop ends with the first line whose
    // UTF-8 form, with CR LF, takes the expected bytes to at least 20,000,000.
    for (int i = 0; bytes.size() < 20 * 1000 * 1000; ++i) {
        const QString line =
            QStringLiteral("%1: caf\u00E9 \u2013 \u2713 \U0001F600 and a longer run of plain words")
                .arg(i);
        // The editor receives LF-separated text. The expected bytes hold each line in UTF-8 ending
        // in CR LF, which is the form the saved file is checked against.
        text += line + u'\n';
        bytes += line.toUtf8() + "\r\n";
    }
    // The typed text ends in a newline, so the editor's last line is empty. The expected file
    // therefore ends with one more CR LF than the text holds newlines.
    bytes += "\r\n";
    QTemporaryDir dir;
    Pad p;
    p.type(text);

    ModalDriver driver;
    driver.expectSaveDialog(dir.path(), QStringLiteral("long.txt"));
    p.pad.save();

    QVERIFY_MODALS_ANSWERED(driver);
    const QByteArray saved = readAll(dir.filePath(QStringLiteral("long.txt")));
    // Comparing sizes first gives a readable failure. The contents are then checked with plain
    // equality rather than a comparison that would report both arrays.
    QCOMPARE(saved.size(), bytes.size());
    QVERIFY(saved == bytes);
}

QTEST_MAIN(tst_SaveLimits)
#include "tst_savelimits.moc"
