// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The draft of a program that ends from outside: by a signal, or killed as a crash would.
#include "draftfixture.h"

#include "draft/draftkeeper.h"

#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

// Starts the child keeping a draft of the text in the folder; returns once it says it is ready.
// The child sits beside this test, in the build as in the copy that runs as a user.
bool startChild(QProcess& child, const QString& folder, const QString& text, bool flush)
{
    QStringList args{folder, text};
    if (flush)
        args << QStringLiteral("flush");
    child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/draft_child"), args);
    return child.waitForReadyRead(10000) && child.readLine() == "ready\n";
}

} // namespace

class tst_DraftProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aSignalWritesTheDraftAndEndsTheProgram_data();
    void aSignalWritesTheDraftAndEndsTheProgram();
    void aKilledProgramsDraftComesBackAndARunningOnesIsUntouched();
};

void tst_DraftProcess::aSignalWritesTheDraftAndEndsTheProgram_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM, as at logout or shutdown") << int(SIGTERM);
    QTest::newRow("SIGHUP, as from a closed terminal") << int(SIGHUP);
    QTest::newRow("SIGINT, as from Ctrl+C") << int(SIGINT);
}

void tst_DraftProcess::aSignalWritesTheDraftAndEndsTheProgram()
{
    QFETCH(int, signal);
    const OwnHome home;
    const QString text = QStringLiteral("typed a moment before the end, caf\u00E9");
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Typed, not yet written: the pause before a draft is written has not ended.
    QVERIFY(startChild(child, home.drafts(), text, false));
    QVERIFY(draftsIn(home.drafts()).isEmpty());

    QVERIFY(::kill(pid_t(child.processId()), signal) == 0);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 128 + signal);
    QCOMPARE(draftsIn(home.drafts()), QList<QByteArray>{text.toUtf8()});
    // Its lock went with it.
    QCOMPARE(QDir(home.drafts()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("draft-1.txt")});
}

void tst_DraftProcess::aKilledProgramsDraftComesBackAndARunningOnesIsUntouched()
{
    const OwnHome home;
    const QString folder = home.drafts();
    QPlainTextEdit runningBox;
    DraftKeeper running(&runningBox, folder);
    type(runningBox, QStringLiteral("the running program's"));
    running.flush();

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(startChild(child, folder, QStringLiteral("the killed program's"), true));
    child.kill();
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    // The killed program's lock is left behind, naming a process that is gone.
    QVERIFY(QFile::exists(folder + QStringLiteral("/draft-2.txt.lock")));
    const QStringList before = snapshot(folder);

    QPlainTextEdit nextBox;
    DraftKeeper next(&nextBox, folder);
    const auto back = next.recover();
    QVERIFY(back);
    QCOMPARE(back->text, QStringLiteral("the killed program's"));
    QCOMPARE(nextBox.toPlainText(), QStringLiteral("the killed program's"));
    // The running program's draft and lock are as they were.
    const auto own = [](const QStringList& entries) {
        return entries.filter(QRegularExpression(QStringLiteral("^draft-1\\.")));
    };
    QCOMPARE(own(snapshot(folder)), own(before));
    QCOMPARE(draftsIn(folder),
             (QList<QByteArray>{"the running program's", "the killed program's"}));
}

QTEST_MAIN(tst_DraftProcess)
#include "tst_draftprocess.moc"
