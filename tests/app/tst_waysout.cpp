// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// Every way the program can end, each in a program of its own: the status it ends with, the
// questions it asks on the way, and what it leaves in the state folder for the next start.
#include "common/files.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The exact text the child types; every row that keeps the writing expects a draft holding exactly
// these bytes.
const QByteArray writing = "The sea came in at noon.";
// The line the child prints for a question, with the button labels sorted and joined by commas, so
// they are always in alphabetical order.
const QString leaving =
    QStringLiteral("question: Your writing has not been saved. [Cancel,Close without saving,Save]");
// After the erase there is nothing left to save, so this question offers no Save button.
const QString leavingErased = QStringLiteral(
    "question: Your writing was erased before it was saved. [Cancel,Close without saving]");

// The drafts left in the folder, and whether any lock was left with them.
QList<QByteArray> drafts(const QString& folder, bool* locked)
{
    QList<QByteArray> found;
    const QDir dir(folder);
    // Only files named draft-*.txt count, each read whole and listed in entryList's name order;
    // the lock check below also looks at hidden files, so a dot-named lock is caught too.
    for (const QString& name : dir.entryList({QStringLiteral("draft-*.txt")}, QDir::Files))
        found << readAll(dir.filePath(name));
    *locked = !dir.entryList({QStringLiteral("*.lock")}, QDir::Files | QDir::Hidden).isEmpty();
    return found;
}

} // namespace

// Each row starts a separate child process and judges it only from outside: its exit status, its
// standard output and the files it leaves.
class tst_WaysOut : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void eachWayOut_data();
    void eachWayOut();
};

void tst_WaysOut::eachWayOut_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("said"); // the questions, after "main window" where it came up
    // The drafts expected in state/brellin, in file-name order; an empty list means no draft may
    // be left.
    QTest::addColumn<QList<QByteArray>>("kept");

    const QStringList up{QStringLiteral("main window")};
    const QList<QByteArray> none;
    const QList<QByteArray> theWriting{writing};
    // The typed text followed by 64 * 1024 lines of 64 bytes each (a newline and 63 x's), which is
    // the same text the child's bigText() appends after typing.
    const QList<QByteArray> bigWriting{writing +
                                       QByteArray("\n" + QByteArray(63, 'x')).repeated(64 * 1024)};

    // Status 0 is an ordinary exit, while 143, 129 and 130 are 128 plus the numbers of SIGTERM,
    // SIGHUP and SIGINT.
    QTest::newRow("EXIT by Ctrl+Q with nothing written: no question, no draft") << 0 << up << none;
    QTest::newRow("EXIT by Ctrl+Q, Close without saving: no draft")
        << 0 << up + QStringList{leaving} << none;
    QTest::newRow("EXIT by Ctrl+Q after ERASE: no Save offered, no draft")
        << 0 << up + QStringList{leavingErased} << none;
    QTest::newRow("the close button, Close without saving: no draft")
        << 0 << up + QStringList{leaving} << none;
    QTest::newRow("the close button, Cancel, then SIGTERM: the writing kept")
        << 143 << up + QStringList{leaving} << theWriting;
    QTest::newRow("a logout that asks, Close without saving: no second question, no draft")
        << 0 << up + QStringList{leaving} << none;
    QTest::newRow("a logout that asks, Close without saving, then a late spelling pass: no "
                  "second question, no draft")
        << 0 << up + QStringList{leaving} << none;
    QTest::newRow("a logout that may not ask: no question, the writing kept")
        << 0 << up << theWriting;
    // An empty list means the child never printed "main window".
    QTest::newRow("SIGTERM before the splash shows: nothing shows, nothing kept")
        << 143 << QStringList() << none;
    QTest::newRow("SIGTERM while the splash is painted: the main window never comes")
        << 143 << QStringList() << none;
    QTest::newRow("SIGTERM in the save dialog: the writing kept") << 143 << up << theWriting;
    QTest::newRow("SIGTERM while a draft is written: the whole writing kept")
        << 143 << up << bigWriting;
    QTest::newRow("SIGTERM after ERASE: the writing as it was before") << 143 << up << theWriting;
    QTest::newRow("SIGHUP: the writing kept") << 129 << up << theWriting;
    QTest::newRow("SIGINT: the writing kept") << 130 << up << theWriting;
}

void tst_WaysOut::eachWayOut()
{
    QFETCH(int, status);
    QFETCH(QStringList, said);
    QFETCH(QList<QByteArray>, kept);

    // The child's way is named as the row is, up to its first colon; "by Ctrl+Q" and the
    // answers are the child's own.
    static const std::map<QString, QString> ways = {
        {QStringLiteral("EXIT by Ctrl+Q with nothing written"),
         QStringLiteral("exit with nothing written")},
        {QStringLiteral("EXIT by Ctrl+Q, Close without saving"), QStringLiteral("exit")},
        {QStringLiteral("EXIT by Ctrl+Q after ERASE"), QStringLiteral("exit after erase")},
        {QStringLiteral("the close button, Close without saving"), QStringLiteral("close button")},
        {QStringLiteral("the close button, Cancel, then SIGTERM"),
         QStringLiteral("close button, cancelled, then SIGTERM")},
        {QStringLiteral("a logout that asks, Close without saving"),
         QStringLiteral("logout asking")},
        {QStringLiteral("a logout that asks, Close without saving, then a late spelling pass"),
         QStringLiteral("logout asking, then a spelling pass")},
        {QStringLiteral("a logout that may not ask"), QStringLiteral("logout silent")},
    };
    // The tag is cut at its first colon, so "SIGHUP: the writing kept" becomes "SIGHUP", which is
    // not in the map and goes to the child unchanged.
    const QString row = QString::fromUtf8(QTest::currentDataTag()).section(u':', 0, 0);
    const auto known = ways.find(row);
    const QString way = known != ways.end() ? known->second : row;

    // The child's working folder; it and everything the child wrote in it are removed when the
    // test ends.
    QTemporaryDir dir;
    // Each word list gets one line, so the program has all three lists in the folder it is started
    // in.
    for (const char* list : {"firstwords.txt", "otherwords.txt", "suggestions.txt"}) {
        QFile file(dir.filePath(QString::fromLatin1(list)));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("an entry\n") > 0);
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // State and config point inside the temporary folder, so no earlier draft or setting is
    // brought back, and drafts land where drafts() looks for them.
    environment.insert(QStringLiteral("XDG_STATE_HOME"), dir.filePath(QStringLiteral("state")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(dir.path());
    // The child's errors pass straight to the test's own output, while standard output is kept for
    // comparing the questions.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(WAYSOUT_CHILD), {way});
    // Generous: the test waits for an ending, it does not time one.
    QVERIFY2(child.waitForFinished(10000), "the program did not end");
    // Signal rows also expect NormalExit, because the program catches the signal and ends with a
    // status of its own.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), status);
    // Each printed line becomes one entry; empty lines are dropped.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
             said);
    bool locked = false;
    // A missing state folder yields no drafts, which matches the rows that expect none.
    QCOMPARE(drafts(dir.filePath(QStringLiteral("state/brellin")), &locked), kept);
    // A leftover lock fails every row, whether or not a draft was kept.
    QVERIFY2(!locked, "a lock was left behind");
}

// The test needs no display of its own; only the child puts up windows.
QTEST_GUILESS_MAIN(tst_WaysOut)
#include "tst_waysout.moc"
