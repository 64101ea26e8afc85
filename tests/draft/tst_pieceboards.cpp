// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// What each saved piece was written to, kept in the state folder: the newest board of each file,
// at most a thousand files, as private as a draft, and a damaged record costs only the prompts.
#include "draft/pieceboards.h"

#include "draftfixture.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QtTest>

#include <sys/stat.h>

namespace {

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
    void eachFileKeepsTheBoardOfItsLastSave();
    void aThousandPiecesAreKeptTheOldestDropped();
    void theRecordIsPrivateAndWhole();
    void aDamagedRecordCostsOnlyThePrompts_data();
    void aDamagedRecordCostsOnlyThePrompts();
    void aPieceTooLargeAloneIsNotKeptAndTheOthersStay();
    void aFolderThatCannotBeMadeWarnsOnce();
};

void tst_PieceBoards::eachFileKeepsTheBoardOfItsLastSave()
{
    OwnHome home;
    QTemporaryDir work;
    DraftBoard now = boardNumber(1);
    PieceBoards pieces(home.drafts(), [&now] { return now; });
    const QString a = work.filePath(QStringLiteral("a.txt"));
    const QString b = work.filePath(QStringLiteral("b.txt"));
    QVERIFY(writeFile(a, "a\r\n") && writeFile(b, "b\r\n"));
    QVERIFY(!pieces.boardOf(a));

    pieces.remember(a);
    now = boardNumber(2);
    pieces.remember(b);
    now = boardNumber(3);
    pieces.remember(a);
    QCOMPARE(pieces.boardOf(a), boardNumber(3));
    QCOMPARE(pieces.boardOf(b), boardNumber(2));
    // A link to the file, or a path that goes round about, is the same file.
    const QString link = work.filePath(QStringLiteral("link.txt"));
    QVERIFY(QFile::link(a, link));
    QCOMPARE(pieces.boardOf(link), boardNumber(3));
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
    for (int i = 0; i < PieceBoards::capacity; ++i)
        lines << QJsonDocument(QJsonObject{{QStringLiteral("path"), file(i)},
                                           {QStringLiteral("board"), boardNumber(i).toJson()}})
                     .toJson(QJsonDocument::Compact);
    QVERIFY(QDir().mkpath(home.drafts()));
    QVERIFY(writeFile(pieces.filePath(), "{\"pieces\": [\n" + lines.join(",\n") + "\n]}\n"));
    QCOMPARE(pieces.boardOf(file(0)), boardNumber(0));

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
    QVERIFY2(text.startsWith("{\"pieces\": [\n{\"board\":") && text.endsWith("}\n]}\n"),
             text.constData());
}

void tst_PieceBoards::aDamagedRecordCostsOnlyThePrompts_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("not JSON") << QByteArray("{\"pieces\": [\n{\"board\": {\"first");
    QTest::newRow("JSON of another shape") << QByteArray("[1, 2, 3]\n");
    QTest::newRow("a piece with a count out of range")
        << QByteArray("{\"pieces\": [{\"path\": \"/nowhere/a.txt\", \"board\": {\"firstWords\": "
                      "\"x\", \"otherWords\": \"y\", \"subject\": \"z\", \"stopwatch\": "
                      "{\"hours\": 1, \"minutes\": 60, \"seconds\": 0}}}]}");
    QTest::newRow("a file over the size cap") << QByteArray(PieceBoards::sizeCap + 1, ' ');
}

void tst_PieceBoards::aDamagedRecordCostsOnlyThePrompts()
{
    QFETCH(QByteArray, bytes);
    OwnHome home;
    QVERIFY(QDir().mkpath(home.drafts()));
    PieceBoards pieces(home.drafts(), [] { return boardNumber(4); });
    QVERIFY(writeFile(pieces.filePath(), bytes));
    QVERIFY(!pieces.boardOf(QStringLiteral("/nowhere/a.txt")));
    // The next save keeps its board all the same.
    QSignalSpy warnings(&pieces, &PieceBoards::warning);
    pieces.remember(QStringLiteral("/nowhere/b.txt"));
    QCOMPARE(pieces.boardOf(QStringLiteral("/nowhere/b.txt")), boardNumber(4));
    QCOMPARE(warnings.count(), 0);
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
    QCOMPARE(warnings.count(), 1);
    QCOMPARE(warnings.first().first().toString(),
             QStringLiteral("Brellin cannot keep the prompts of your saved writing in %1: Not a "
                            "directory. Your writing is saved; its prompts will not come back "
                            "when you open it.")
                 .arg(home.drafts()));
    QCOMPARE(readAll(home.drafts()), QByteArray("in the way"));
}

QTEST_GUILESS_MAIN(tst_PieceBoards)
#include "tst_pieceboards.moc"
