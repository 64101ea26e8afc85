// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept draft when the disk says no, and draft files that are not what they seem.
#include "draftfixture.h"

#include "common/pipewatchdog.h"

#include "draft/draftfile.h"
#include "draft/draftkeeper.h"
#include "draft/draftstore.h"

#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

class tst_DraftDisk : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void aFolderThatSaysNoWarnsOnceAndLosesNothing_data();
    void aFolderThatSaysNoWarnsOnceAndLosesNothing();
    void writingOverTheSizeCapKeepsNoNewerDraft();
    void aDraftThatIsNotWritingIsNeverBroughtBack_data();
    void aDraftThatIsNotWritingIsNeverBroughtBack();
};

void tst_DraftDisk::initTestCase()
{
    // Mode 0500 does not stop root from writing, so none of the refusals below would happen.
    if (::geteuid() == 0)
        QSKIP("Root may write anywhere: run as an ordinary user (ctest does).");
}

void tst_DraftDisk::aFolderThatSaysNoWarnsOnceAndLosesNothing_data()
{
    QTest::addColumn<QString>("problem");
    // The reason is the system's error text the warning must show after the folder's path.
    QTest::addColumn<QString>("reason");
    QTest::newRow("a read-only folder")
        << QStringLiteral("read-only") << QStringLiteral("Permission denied");
    // A regular file stands where the folder should be, so nothing can be made inside it.
    QTest::newRow("a file in the folder's place")
        << QStringLiteral("file") << QStringLiteral("Not a directory");
    QTest::newRow("no permission to make the folder")
        << QStringLiteral("parent read-only") << QStringLiteral("Permission denied");
    // The draft so far stays whole when the next one cannot be written.
    QTest::newRow("read-only after a draft was kept")
        << QStringLiteral("read-only later") << QStringLiteral("Permission denied");
}

void tst_DraftDisk::aFolderThatSaysNoWarnsOnceAndLosesNothing()
{
    QFETCH(QString, problem);
    QFETCH(QString, reason);
    const OwnHome home;
    const QString folder = home.drafts();
    const QString parent = QFileInfo(folder).path();
    // The parent is made first, so that a file, a folder or a lock can be put in it.
    QVERIFY(QDir().mkpath(parent));
    if (problem == QStringLiteral("file"))
        QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
    else if (problem == QStringLiteral("parent read-only"))
        QVERIFY(::chmod(QFile::encodeName(parent).constData(), 0500) == 0);
    else
        QVERIFY(QDir().mkpath(folder));
    QPlainTextEdit box;
    DraftKeeper keeper(&box, folder);
    QSignalSpy warnings(&keeper, &DraftKeeper::warning);
    // A draft is kept while the folder still allows it, so the refusal later must leave that draft
    // whole.
    if (problem == QStringLiteral("read-only later")) {
        type(box, QStringLiteral("kept before"));
        keeper.flush();
        QCOMPARE(draftsIn(folder), QList<QByteArray>{"kept before"});
    }
    // Both read-only rows lock the folder, the later one only after its draft is kept.
    if (problem.startsWith(QStringLiteral("read-only")))
        QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0500) == 0);
    // Taken once the folder refuses, and compared at the end: the failing writes may make, change
    // or remove nothing under the parent.
    const QStringList before = snapshot(parent);

    // One check and three flushes that all fail must give a single warning, not one for each try.
    keeper.checkFolder();
    for (const char* more : {" and on", " and on", " to the end"}) {
        type(box, QString::fromLatin1(more));
        keeper.flush();
    }

    QCOMPARE(warnings.count(), 1);
    const QString message = warnings.at(0).at(0).toString();
    QVERIFY2(message.contains(folder + QStringLiteral(": ") + reason), qPrintable(message));
    QCOMPARE(snapshot(parent), before);
    // Nothing typed is lost from the box, whatever the disk did.
    QVERIFY(box.toPlainText().endsWith(QStringLiteral(" and on and on to the end")));
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    ::chmod(QFile::encodeName(parent).constData(), 0700);
}

void tst_DraftDisk::writingOverTheSizeCapKeepsNoNewerDraft()
{
    const OwnHome home;
    DraftStore store(home.drafts());
    QString error;
    // 64 × 1024 × 1024 = 67108864 bytes is the most a draft may hold; this one fits exactly, and
    // one byte more is refused.
    const QByteArray atTheCap(64 * 1024 * 1024, 'a');
    QCOMPARE(store.keep(atTheCap, &error), DraftStore::Outcome::Written);
    QCOMPARE(store.keep(atTheCap + 'b', &error), DraftStore::Outcome::TooLarge);
    // The last draft under the cap stays: it is the newest writing there is on disk.
    const QList<QByteArray> drafts = draftsIn(home.drafts());
    // The refused write neither added a newer draft nor took away the one under the cap.
    QCOMPARE(drafts.size(), 1);
    QVERIFY(drafts.at(0) == atTheCap);
}

void tst_DraftDisk::aDraftThatIsNotWritingIsNeverBroughtBack_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("damaged: not UTF-8") << QStringLiteral("damaged");
    QTest::newRow("damaged: a character cut off at the end") << QStringLiteral("cut");
    QTest::newRow("over the cap, a sparse file") << QStringLiteral("huge");
    QTest::newRow("a folder") << QStringLiteral("folder");
    QTest::newRow("a pipe nobody writes to") << QStringLiteral("pipe");
    QTest::newRow("a link to /dev/zero") << QStringLiteral("device");
    QTest::newRow("a link to good writing") << QStringLiteral("link");
}

void tst_DraftDisk::aDraftThatIsNotWritingIsNeverBroughtBack()
{
    QFETCH(QString, kind);
    const OwnHome home;
    const QString folder = home.drafts();
    QVERIFY(QDir().mkpath(folder));
    // The name matches draft-*.txt, so every hostile kind stands where a real draft would be
    // looked for.
    const QString hostile = folder + QStringLiteral("/draft-1.txt");
    const QByteArray name = QFile::encodeName(hostile);
    auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    if (kind == QStringLiteral("damaged")) {
        // The bytes 0xFF and 0xFE never occur in UTF-8, so this cannot be writing.
        QVERIFY(write(hostile, "a story \xFF\xFE in Latin-1 caf\xE9"));
    } else if (kind == QStringLiteral("cut")) {
        // The text ends inside a multi-byte character.
        QVERIFY(write(hostile, "a story cut off in \xF0\x9F\x98"));
    } else if (kind == QStringLiteral("huge")) {
        QFile file(hostile);
        // Resizing an empty file makes it one byte over the cap without writing its bytes.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(64 * 1024 * 1024 + 1));
    } else if (kind == QStringLiteral("folder")) {
        QVERIFY(QDir().mkpath(hostile));
    } else if (kind == QStringLiteral("pipe")) {
        // A pipe with no writer: a plain open for reading would wait for ever, which the watchdog
        // below sets free.
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
    } else if (kind == QStringLiteral("device")) {
        // Through the link, /dev/zero gives bytes without end.
        QVERIFY(::symlink("/dev/zero", name.constData()) == 0);
    } else {
        const QString elsewhere = home.path() + QStringLiteral("/story.txt");
        QVERIFY(write(elsewhere, "writing that is not a draft"));
        // Even a link to good writing outside the folder is not brought back as a draft.
        QVERIFY(QFile::link(elsewhere, hostile));
    }
    const QStringList before = snapshot(folder);

    // A start that waits on the pipe is set free, and fails the test rather than hanging it.
    const PipeWatchdog watchdog(name);
    QPlainTextEdit box;
    std::optional<DraftKeeper::BroughtBack> back;
    {
        DraftKeeper keeper(&box, folder);
        back = keeper.recover();
    }
    // When something was wrongly brought back, its first 40 characters name it in the failure.
    QVERIFY2(!back, qPrintable(back ? back->text.left(40) : QString()));
    QVERIFY(box.document()->isEmpty());
    QCOMPARE(snapshot(folder), before);

    // Nor does it stand in the way of a draft that is writing.
    QVERIFY(write(folder + QStringLiteral("/draft-2.txt"), "the real story"));
    QPlainTextEdit nextBox;
    DraftKeeper next(&nextBox, folder);
    const auto real = next.recover();
    QVERIFY(real);
    QCOMPARE(real->text, QStringLiteral("the real story"));
    // Checked last: a start that waited on the pipe and was set free ran on, and fails here
    // instead of hanging.
    QVERIFY2(!watchdog.hadToFree(), "the start waited on a pipe");
}

QTEST_MAIN(tst_DraftDisk)
#include "tst_draftdisk.moc"
