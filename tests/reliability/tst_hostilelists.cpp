// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile word lists met by the real start-up: each ends in a clear outcome, never a crash or a
// hang, and the lists around it load as they should.
#include "app/frmsplash.h"
#include "common/ui.h"
#include "common/windowslot.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

class tst_HostileLists : public QObject
{
    Q_OBJECT

public:
    // Bytes writes the row's bytes as the list. Each other kind puts something in the list's place
    // that must not be read as a normal file, and leaves bytes empty.
    enum class Kind { Bytes, Folder, Pipe, LinkToDevZero, LinkLoop, SparseTerabyte };
    // Q_ENUM lets Kind be used as a test data column and printed by name in failure messages.
    Q_ENUM(Kind)

private Q_SLOTS:
    void startUpCopes_data();
    void startUpCopes();
};

void tst_HostileLists::startUpCopes_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("problem");

    const QString notRegular = QStringLiteral("it is not a regular file");

    // The long line sits between two short ones. The count of 2 shows that the dropped line leaves
    // no empty slot behind.
    QTest::newRow("a line of 50 MB is left out and the entries around it kept")
        << Kind::Bytes << QByteArray("before\r\n" + QByteArray(50 * 1000 * 1000, 'w') + "\r\nafter")
        << 2 << QStringList{QStringLiteral("before"), QStringLiteral("after")}
        << QStringLiteral("line 2 is longer than 10000 bytes and was left out");

    QByteArray million;
    for (int line = 1; line <= 1000000; ++line)
        million += "entry " + QByteArray::number(line) + "\r\n";
    // With wordlist::capacity at 5001, the later check on index 5000 proves that the last kept
    // entry is "entry 5001".
    QTest::newRow("a million lines keep the first 5001")
        << Kind::Bytes << million << 5001
        << QStringList{QStringLiteral("entry 1"), QStringLiteral("entry 2")}
        << QStringLiteral("more than 5001 lines: only the first 5001 are used");

    // The size of 9 keeps the zero bytes. Unlike the text reader, the list loader keeps NULs
    // inside entries instead of refusing the file.
    QTest::newRow("NUL bytes stay in their entries")
        << Kind::Bytes << QByteArray("a\0b\r\n\0\r\nc", 9) << 3
        << QStringList{QString::fromUtf16(u"a\0b", 3), QString(QChar(0)), QStringLiteral("c")}
        << QString();
    QTest::newRow("bytes that are not UTF-8 are read as Windows-1252")
        << Kind::Bytes << QByteArray("caf\xE9\r\n\x93quoted\x94\r\n\xC3") << 3
        << QStringList{QStringLiteral("caf\u00E9"), QStringLiteral("\u201Cquoted\u201D"),
                       QStringLiteral("\u00C3")}
        << QString();
    QTest::newRow("a byte-order mark alone is an empty list")
        << Kind::Bytes << QByteArray("\xEF\xBB\xBF") << 0 << QStringList() << QString();
    // The empty line between the two CRs is skipped, so "four" is the third entry rather than the
    // fourth.
    QTest::newRow("CR alone ends each line, and an empty line is no entry")
        << Kind::Bytes << QByteArray("one\rtwo\r\rfour\r") << 3
        << QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("four")}
        << QString();

    QTest::newRow("a folder in the list's place")
        << Kind::Folder << QByteArray() << 0 << QStringList()
        << QStringLiteral("it is a folder, not a file");
    QTest::newRow("a named pipe in the list's place is not waited on")
        << Kind::Pipe << QByteArray() << 0 << QStringList() << notRegular;
    QTest::newRow("a link to /dev/zero is not read forever")
        << Kind::LinkToDevZero << QByteArray() << 0 << QStringList() << notRegular;
    // The system's ELOOP text is taken at run time, so the expected reason matches the current
    // locale.
    QTest::newRow("a link that points at itself")
        << Kind::LinkLoop << QByteArray() << 0 << QStringList()
        << QString::fromLocal8Bit(std::strerror(ELOOP));
    // All of the file's bytes are zeros with no line end, so its first line passes 10000 bytes and
    // nothing is kept. Both problems are joined into one message.
    QTest::newRow("a sparse file of a terabyte is not read whole")
        << Kind::SparseTerabyte << QByteArray() << 0 << QStringList()
        << QStringLiteral("line 1 is longer than 10000 bytes and was left out; the file is larger "
                          "than 64 MB: only its first 64 MB were read");
}

void tst_HostileLists::startUpCopes()
{
    QFETCH(Kind, kind);
    QFETCH(QByteArray, bytes);
    QFETCH(int, count);
    QFETCH(QStringList, entries);
    QFETCH(QString, problem);

    QTemporaryDir dir;
    // The lambda succeeds only if every byte was written.
    auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(dir.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    // The neighbouring lists get known content, so the checks further down can show that the
    // hostile list did not spill into them.
    QVERIFY(write(QStringLiteral("firstwords.txt"), "first one\r\nfirst two\r\n"));
    QVERIFY(write(QStringLiteral("suggestions.txt"), "a subject\r\n"));
    const QString hostile = dir.filePath(QStringLiteral("otherwords.txt"));
    switch (kind) {
    case Kind::Bytes:
        QVERIFY(write(QStringLiteral("otherwords.txt"), bytes));
        break;
    case Kind::Folder:
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("otherwords.txt")));
        break;
    case Kind::Pipe:
        QCOMPARE(::mkfifo(QFile::encodeName(hostile).constData(), 0644), 0);
        break;
    case Kind::LinkToDevZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), hostile));
        break;
    case Kind::LinkLoop:
        // This creates a symbolic link named otherwords.txt that points at itself, so following it
        // ends in ELOOP.
        QVERIFY(QFile::link(hostile, hostile));
        break;
    case Kind::SparseTerabyte: {
        QFile file(hostile);
        // 1 << 40 is 1,099,511,627,776 bytes, set by resizing without writing.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(1) << 40));
        break;
    }
    }

    // The start-up as main() runs it, in the folder of the lists, then a click on the splash.
    const QString previous = QDir::currentPath();
    // The lists are read from the current folder during loadForm, so the folder is set just for
    // that call and restored straight after.
    QDir::setCurrent(dir.path());
    writeideas* window = WindowSlot<writeideas>::get();
    loadForm(window);
    QDir::setCurrent(previous);
    WindowSlot<frmSplash>::peek()->Form_Click();
    // This flushes any deleteLater queued by the click before the window is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(window->isVisible());
    // The guard deletes the window even when a failed check returns early.
    auto cleanup = qScopeGuard([] {
        delete WindowSlot<writeideas>::peek();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    const Ui ui(window);
    const Suggester& lists = *ui.suggester;
    using List = Suggester::List;

    QCOMPARE(lists.count(List::OtherWords), count);
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(lists.entry(List::OtherWords, i), entries.at(i));
    // Every slot from count up to the capacity must be empty, so a refused list or a skipped line
    // leaves nothing stale behind.
    for (int i = count; i < wordlist::capacity; ++i)
        QVERIFY2(lists.entry(List::OtherWords, i).isEmpty(), qPrintable(QString::number(i)));
    if (count == wordlist::capacity)
        QCOMPARE(lists.entry(List::OtherWords, 5000), QStringLiteral("entry 5001"));

    // The lists on either side are unharmed.
    QCOMPARE(lists.count(List::FirstWords), 2);
    QCOMPARE(lists.entry(List::FirstWords, 1), QStringLiteral("first two"));
    QCOMPARE(lists.count(List::Subjects), 1);
    QCOMPARE(lists.entry(List::Subjects, 0), QStringLiteral("a subject"));

    if (problem.isEmpty()) {
        QCOMPARE(lists.loadProblems(), QStringList());
        // Pending events are processed first, so a message box that is only queued would show up
        // before its absence is checked.
        QCoreApplication::processEvents();
        QVERIFY(!window->findChild<QMessageBox*>(QStringLiteral("loadProblems")));
    } else {
        QCOMPARE(lists.loadProblems().size(), 1);
        QMessageBox* box = nullptr;
        // The box may appear only through the event loop, so the check is retried until it is
        // found or times out.
        QTRY_VERIFY(box = window->findChild<QMessageBox*>(QStringLiteral("loadProblems")));
        QVERIFY(box->isVisible());
        QVERIFY2(box->informativeText().contains(QStringLiteral("otherwords.txt")) &&
                     box->informativeText().contains(problem),
                 qPrintable(box->informativeText()));
        box->accept();
    }

    // The GO picture of the list still works, with what was loaded or with empty entries.
    window->Imggolilac_Click();
    // The empty string counts as known, because a list with few or no entries can only produce
    // empty pieces.
    QSet<QString> known{QString()};
    for (int i = 0; i < count; ++i)
        known.insert(lists.entry(List::OtherWords, i));
    // toRawText is used so no character of the stored text is converted before the split on gap();
    // the split must give exactly three pieces.
    const QStringList drawn = ui.txtkeyword->document()->toRawText().split(lists.gap());
    QCOMPARE(drawn.size(), 3);
    for (const QString& entry : drawn)
        QVERIFY2(known.contains(entry), qPrintable(entry));
}

// QTEST_MAIN is used because the start-up builds real windows and message boxes.
QTEST_MAIN(tst_HostileLists)
#include "tst_hostilelists.moc"
