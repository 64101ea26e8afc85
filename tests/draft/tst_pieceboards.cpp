// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// What each saved piece was written to, kept in the state folder: the newest board of each file,
// at most a thousand files, as private as a draft; a damaged record costs only the pieces it lost,
// whatever cannot be read is left alone, and two programs saving at once lose nothing.
#include "draft/pieceboards.h"

#include "draftfixture.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Builds a board that differs with n, so a compared board shows which save it came from: the text
// fields carry n, and the next two values are n % 100 and n % 60, so n = 1000 gives 0 and 40,
// followed by a fixed 59.
DraftBoard boardNumber(int n)
{
    return DraftBoard{QStringLiteral("First words %1").arg(n),
                      QStringLiteral("a  b  c"),
                      QStringLiteral("Subject \u00E9 %1").arg(n),
                      n % 100,
                      n % 60,
                      59};
}

} // namespace

class tst_PieceBoards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each slot makes its own OwnHome, so every test starts from a state folder that holds no
    // record.
    void eachFileKeepsTheBoardOfItsLastSave();
    void aThousandPiecesAreKeptTheOldestDropped();
    void theRecordIsPrivateAndWhole();
    void aDamagedRecordKeepsWhatCanBeReadAndSetsTheRestAside_data();
    void aDamagedRecordKeepsWhatCanBeReadAndSetsTheRestAside();
    void whatCannotBeReadIsLeftAloneWithAWarning_data();
    void whatCannotBeReadIsLeftAloneWithAWarning();
    void twoProgramsThatSaveAtOnceKeepEachOthersPieces();
    void aPieceTooLargeAloneIsNotKeptAndTheOthersStay();
    void aFolderThatCannotBeMadeWarnsOnce();
};

void tst_PieceBoards::eachFileKeepsTheBoardOfItsLastSave()
{
    OwnHome home;
    QTemporaryDir work;
    DraftBoard now = boardNumber(1);
    // The lambda reads now by reference at each remember, so whatever now holds at that moment is
    // the board recorded for that save.
    PieceBoards pieces(home.drafts(), [&now] { return now; });
    const QString a = work.filePath(QStringLiteral("a.txt"));
    const QString b = work.filePath(QStringLiteral("b.txt"));
    // The files must exist here, unlike in later tests, because the link made below has to resolve
    // to a real file.
    QVERIFY(writeFile(a, "a\r\n") && writeFile(b, "b\r\n"));
    QVERIFY(!pieces.boardOf(a));

    pieces.remember(a);
    now = boardNumber(2);
    pieces.remember(b);
    now = boardNumber(3);
    pieces.remember(a);
    // a was saved twice; only the later board, 3, is kept for it, while b keeps the board of its
    // one save.
    QCOMPARE(pieces.boardOf(a), boardNumber(3));
    QCOMPARE(pieces.boardOf(b), boardNumber(2));
    // A link to the file, or a path that goes round about, is the same file.
    const QString link = work.filePath(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(a, link));
    QCOMPARE(pieces.boardOf(link), boardNumber(3));
    // The path passes through a folder x that was never made, yet it must still answer for b.txt.
    QCOMPARE(pieces.boardOf(work.path() + QStringLiteral("/./x/../b.txt")), boardNumber(2));
    QVERIFY(!pieces.boardOf(work.filePath(QStringLiteral("c.txt"))));
    // Another run finds them.
    const PieceBoards later(home.drafts(), [] { return DraftBoard{}; });
    QCOMPARE(later.boardOf(a), boardNumber(3));
}

void tst_PieceBoards::aThousandPiecesAreKeptTheOldestDropped()
{
    OwnHome home;
    int n = 0;
    PieceBoards pieces(home.drafts(), [&n] { return boardNumber(n); });
    // The files need not be there: a piece saved and later moved keeps its record till it ages.
    const auto file = [](int i) { return QStringLiteral("/nowhere/piece-%1.txt").arg(i); };
    // A thousand saves, oldest first, as a record written by the program holds them.
    QByteArrayList lines;
    // Entry i gets boardNumber(i), and file(0) is first in the record, so it is the oldest.
    for (int i = 0; i < PieceBoards::capacity; ++i)
        lines << QJsonDocument(QJsonObject{{QStringLiteral("path"), file(i)},
                                           {QStringLiteral("board"), boardNumber(i).toJson()}})
                     .toJson(QJsonDocument::Compact);
    QVERIFY(QDir().mkpath(home.drafts()));
    // Laid out as the program writes it: a head line, one compact piece a line joined by ",\n",
    // then the closing line.
    QVERIFY(writeFile(pieces.filePath(), "{\"pieces\": [\n" + lines.join(",\n") + "\n]}\n"));
    QCOMPARE(pieces.boardOf(file(0)), boardNumber(0));

    // The record is full, so this save of piece capacity must drop piece 0, the oldest.
    n = PieceBoards::capacity;
    pieces.remember(file(n));
    QVERIFY(!pieces.boardOf(file(0)));
    QCOMPARE(pieces.boardOf(file(1)), boardNumber(1));
    QCOMPARE(pieces.boardOf(file(n)), boardNumber(n));
    // Saving the oldest again makes it the newest, and the next oldest goes.
    n = 7;
    pieces.remember(file(1));
    pieces.remember(file(PieceBoards::capacity + 1));
    QCOMPARE(pieces.boardOf(file(1)), boardNumber(7));
    QVERIFY(!pieces.boardOf(file(2)));
    QCOMPARE(pieces.boardOf(file(3)), boardNumber(3));
}

void tst_PieceBoards::theRecordIsPrivateAndWhole()
{
    OwnHome home;
    PieceBoards pieces(home.drafts(), [] { return boardNumber(1); });
    // A umask of 0 would let any mode through, so 0700 and 0600 below must come from the code
    // itself; the old umask is restored right after the save.
    const mode_t umask = ::umask(0);
    pieces.remember(QStringLiteral("/nowhere/a.txt"));
    ::umask(umask);
    struct stat info = {};
    QCOMPARE(::stat(QFile::encodeName(home.drafts()).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, 0700u);
    QCOMPARE(::stat(QFile::encodeName(pieces.filePath()).constData(), &info), 0);
    QCOMPARE(info.st_mode & 07777, 0600u);
    // Nothing else is left there: no temporary file, no lock.
    QCOMPARE(QDir(home.drafts()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("pieces.json")});
    // Plain JSON, one piece a line, that a person can read.
    const QByteArray text = readAll(pieces.filePath());
    // QJsonObject keeps its keys sorted, so each compact line starts with "board" before "path".
    QVERIFY2(text.startsWith("{\"pieces\": [\n{\"board\":") && text.endsWith("}\n]}\n"),
             text.constData());
}

void tst_PieceBoards::aDamagedRecordKeepsWhatCanBeReadAndSetsTheRestAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("kept");
    QTest::addColumn<bool>("setAside");
    // One compact piece naming path, always with board 1, which the test checks kept pieces
    // against.
    const auto line = [](const char* path) {
        return QJsonDocument(QJsonObject{{QStringLiteral("path"), QString::fromLatin1(path)},
                                         {QStringLiteral("board"), boardNumber(1).toJson()}})
            .toJson(QJsonDocument::Compact);
    };
    const QByteArray head = "{\"pieces\": [\n";
    // The second piece is cut to 40 bytes and the record never closes.
    QTest::newRow("a record cut off in its last piece keeps the pieces before it")
        << head + line("/nowhere/a.txt") + ",\n" + line("/nowhere/c.txt").left(40)
        << QStringList{QStringLiteral("/nowhere/a.txt")} << true;
    // The middle line holds a control byte and 0xff and never closes its object, yet the piece
    // after it must still be read.
    QTest::newRow("a line garbled in the middle costs that piece alone")
        << head + line("/nowhere/a.txt") + ",\n{\"path\": \x01\xff garbled,\n" +
               line("/nowhere/c.txt") + "\n]}\n"
        << QStringList{QStringLiteral("/nowhere/a.txt"), QStringLiteral("/nowhere/c.txt")} << true;
    // Valid JSON whose top level is an array: no piece can be had, so nothing is kept and the
    // bytes are set aside.
    QTest::newRow("JSON of another shape is set aside whole")
        << QByteArray("[1, 2, 3]\n") << QStringList{} << true;
    QTest::newRow("a piece of another shape in a record that reads is set aside")
        << head + line("/nowhere/a.txt") + ",\n{\"path\": 7}\n]}\n"
        << QStringList{QStringLiteral("/nowhere/a.txt")} << true;
    // Pieces that span lines must still read, and with nothing damaged there is nothing to set
    // aside.
    QTest::newRow("a record laid out by hand, a piece across several lines, is read whole")
        << QByteArray("{\n  \"pieces\": [\n    ") +
               QJsonDocument(QJsonObject{{QStringLiteral("path"), QStringLiteral("/nowhere/a.txt")},
                                         {QStringLiteral("board"), boardNumber(1).toJson()}})
                   .toJson(QJsonDocument::Indented) +
               "  ]\n}\n"
        << QStringList{QStringLiteral("/nowhere/a.txt")} << false;
    // The whole record reads, but minutes is 60; that piece is dropped without setting the file
    // aside.
    QTest::newRow("a piece with a count out of range costs its prompts alone")
        << QByteArray("{\"pieces\": [{\"path\": \"/nowhere/a.txt\", \"board\": {\"firstWords\": "
                      "\"x\", \"otherWords\": \"y\", \"subject\": \"z\", \"stopwatch\": "
                      "{\"hours\": 1, \"minutes\": 60, \"seconds\": 0}}}]}")
        << QStringList{} << false;
}

void tst_PieceBoards::aDamagedRecordKeepsWhatCanBeReadAndSetsTheRestAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, kept);
    QFETCH(bool, setAside);
    OwnHome home;
    QVERIFY(QDir().mkpath(home.drafts()));
    PieceBoards pieces(home.drafts(), [] { return boardNumber(4); });
    QVERIFY(writeFile(pieces.filePath(), bytes));
    // Each kept path must answer board 1; when a is not meant to be kept, a must answer nothing.
    const auto check = [&] {
        for (const QString& path : kept)
            QCOMPARE(pieces.boardOf(path), boardNumber(1));
        if (!kept.contains(QStringLiteral("/nowhere/a.txt")))
            QVERIFY(!pieces.boardOf(QStringLiteral("/nowhere/a.txt")));
    };
    check();
    // The next save keeps its board, and what could be read, without a word to the writer.
    QSignalSpy warnings(&pieces, &PieceBoards::warning);
    // Saving rewrites the record; the second check shows the pieces read from the damaged bytes
    // survive that rewrite.
    pieces.remember(QStringLiteral("/nowhere/b.txt"));
    QCOMPARE(pieces.boardOf(QStringLiteral("/nowhere/b.txt")), boardNumber(4));
    check();
    QCOMPARE(warnings.count(), 0);
    // The damaged bytes are kept aside, as private as the record, until a person looks at them.
    QCOMPARE(QFile::exists(pieces.damagedPath()), setAside);
    if (setAside) {
        // The aside copy holds the exact bytes found, not a cleaned version of them.
        QCOMPARE(readAll(pieces.damagedPath()), bytes);
        QCOMPARE(QFile::permissions(pieces.damagedPath()),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                     QFileDevice::WriteUser);
    }
    // A record that reads again sets nothing more aside.
    QVERIFY(QFile::remove(pieces.damagedPath()) || !setAside);
    pieces.remember(QStringLiteral("/nowhere/d.txt"));
    // The record just rewritten reads cleanly, so this save must not make a new aside file.
    QVERIFY(!QFile::exists(pieces.damagedPath()));
    QCOMPARE(pieces.boardOf(QStringLiteral("/nowhere/b.txt")), boardNumber(4));
}

void tst_PieceBoards::whatCannotBeReadIsLeftAloneWithAWarning_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a record over the size cap")
        << QStringLiteral("large") << QStringLiteral("Larger than the 4 MB it may hold");
    QTest::newRow("a record its owner may not read")
        << QStringLiteral("unreadable") << QStringLiteral("Permission denied");
    QTest::newRow("a folder in its place")
        << QStringLiteral("folder") << QStringLiteral("Not a regular file");
    QTest::newRow("a named pipe in its place, which is not waited on")
        << QStringLiteral("pipe") << QStringLiteral("Not a regular file");
    QTest::newRow("a link in its place, which is not followed")
        << QStringLiteral("link") << QStringLiteral("Too many levels of symbolic links");
}

void tst_PieceBoards::whatCannotBeReadIsLeftAloneWithAWarning()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);
    OwnHome home;
    QVERIFY(QDir().mkpath(home.drafts()));
    PieceBoards pieces(home.drafts(), [] { return boardNumber(4); });
    const QString file = pieces.filePath();
    const QByteArray name = QFile::encodeName(file);
    // A record with a piece in it, wherever one can be.
    const QByteArray record =
        "{\"pieces\": [\n" +
        QJsonDocument(QJsonObject{{QStringLiteral("path"), QStringLiteral("/nowhere/a.txt")},
                                  {QStringLiteral("board"), boardNumber(1).toJson()}})
            .toJson(QJsonDocument::Compact) +
        "\n]}\n";
    QByteArray bytes = record;
    if (what == QLatin1String("large")) {
        // The spaces come after a complete record, so the bytes would still parse; only their
        // size, the record's length past the cap, makes them refused.
        bytes += QByteArray(PieceBoards::sizeCap, ' ');
        QVERIFY(writeFile(file, bytes));
    } else if (what == QLatin1String("unreadable")) {
        QVERIFY(writeFile(file, bytes));
        // 0200 lets the owner write but not read the record.
        QVERIFY(::chmod(name.constData(), 0200) == 0);
    } else if (what == QLatin1String("folder")) {
        // A directory made at the record's own path.
        QVERIFY(QDir().mkpath(file));
    } else if (what == QLatin1String("pipe")) {
        // Opening a FIFO for reading waits for a writer, so this row finishes only if the record
        // is not opened that way.
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else {
        const QString elsewhere = home.path() + QStringLiteral("/elsewhere.json");
        QVERIFY(writeFile(elsewhere, bytes));
        // The target holds a readable record with piece a in it, yet a must not be found through
        // the link.
        QVERIFY(QFile::link(elsewhere, file));
    }
    // Taken before any save, to show afterwards that the saves changed nothing at the path.
    const QFileInfo before(file);

    QVERIFY(!pieces.boardOf(QStringLiteral("/nowhere/a.txt")));
    QSignalSpy warnings(&pieces, &PieceBoards::warning);
    pieces.remember(QStringLiteral("/nowhere/b.txt"));
    pieces.remember(QStringLiteral("/nowhere/c.txt"));
    // Two saves that each fail, and only the first of them warns.
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(warnings.first().first().toString(),
             QStringLiteral("Brellin cannot keep the prompts of your saved writing in %1: %2. "
                            "Your writing is saved; its prompts will not come back when you open "
                            "it.")
                 .arg(file, reason));
    // Whatever was there is as it was; nothing was written over it or beside it.
    const QFileInfo after(file);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.lastModified(), before.lastModified());
    if (what == QLatin1String("large") || what == QLatin1String("link")) {
        QCOMPARE(readAll(file), bytes);
    } else if (what == QLatin1String("unreadable")) {
        // Read permission is given back only so the test can compare the bytes, which must be
        // those written.
        QVERIFY(::chmod(name.constData(), 0600) == 0);
        QCOMPARE(readAll(file), bytes);
    }
    QVERIFY(!QFile::exists(pieces.damagedPath()));
    // Nothing was written anywhere, so even the save just made leaves no board for b.
    QVERIFY(!pieces.boardOf(QStringLiteral("/nowhere/b.txt")));
}

void tst_PieceBoards::twoProgramsThatSaveAtOnceKeepEachOthersPieces()
{
    OwnHome home;
    constexpr int saves = 60;
    const auto file = [](const char* who, int i) {
        return QStringLiteral("/nowhere/%1-%2.txt").arg(QLatin1String(who)).arg(i);
    };
    const auto saveAll = [&](const char* who) {
        PieceBoards pieces(home.drafts(), [] { return boardNumber(5); });
        for (int i = 0; i < saves; ++i)
            pieces.remember(file(who, i));
    };
    // Both processes save into the same folder at once, 60 pieces each.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // _exit skips the atexit handlers, so the forked copy does not run the parent's teardown.
        saveAll("other");
        ::_exit(0);
    }
    saveAll("this");
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    // A child that failed or crashed would make the counts below meaningless, so its clean exit is
    // checked first.
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A fresh instance with an empty board can only answer from the record on disk, which must
    // hold all 120 pieces.
    const PieceBoards pieces(home.drafts(), [] { return DraftBoard{}; });
    for (const char* who : {"this", "other"})
        for (int i = 0; i < saves; ++i)
            QVERIFY2(pieces.boardOf(file(who, i)) == boardNumber(5), qPrintable(file(who, i)));
    // No write of either process left a record that failed to read.
    QVERIFY(!QFile::exists(pieces.damagedPath()));
}

void tst_PieceBoards::aPieceTooLargeAloneIsNotKeptAndTheOthersStay()
{
    OwnHome home;
    DraftBoard now = boardNumber(1);
    PieceBoards pieces(home.drafts(), [&now] { return now; });
    pieces.remember(QStringLiteral("/nowhere/a.txt"));
    pieces.remember(QStringLiteral("/nowhere/b.txt"));
    // Prompts pasted by the page: far more than the record keeps.
    now.subject = QString(PieceBoards::sizeCap, u'x');
    pieces.remember(QStringLiteral("/nowhere/b.txt"));
    QCOMPARE(pieces.boardOf(QStringLiteral("/nowhere/a.txt")), boardNumber(1));
    // The board b was saved with before is no longer what it answers.
    QVERIFY(!pieces.boardOf(QStringLiteral("/nowhere/b.txt")));
    // The huge board was never written: a record holding only a's small piece stays under 1000
    // bytes.
    QVERIFY(QFileInfo(pieces.filePath()).size() < 1000);
}

void tst_PieceBoards::aFolderThatCannotBeMadeWarnsOnce()
{
    OwnHome home;
    // A file where the state folder should be: no user, not even root, can make it.
    QVERIFY(QDir().mkpath(QFileInfo(home.drafts()).path()));
    QVERIFY(writeFile(home.drafts(), "in the way"));
    PieceBoards pieces(home.drafts(), [] { return boardNumber(1); });
    QSignalSpy warnings(&pieces, &PieceBoards::warning);
    pieces.remember(QStringLiteral("/nowhere/a.txt"));
    pieces.remember(QStringLiteral("/nowhere/b.txt"));
    // Both saves fail on the same folder, but only one warning is given.
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(warnings.first().first().toString(),
             QStringLiteral("Brellin cannot keep the prompts of your saved writing in %1: Not a "
                            "directory. Your writing is saved; its prompts will not come back "
                            "when you open it.")
                 .arg(home.drafts()));
    // The file in the way is left as it was, neither replaced nor written to.
    QCOMPARE(readAll(home.drafts()), QByteArray("in the way"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication; these tests make no widgets.
QTEST_GUILESS_MAIN(tst_PieceBoards)
#include "tst_pieceboards.moc"
