// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// What a draft's writing answers, kept beside it: the prompts and the stopwatch's count come back
// with the writing, the file goes with the draft, and a board that is damaged or missing costs
// only itself.
#include "draftfixture.h"

#include "draft/draftboard.h"
#include "draft/draftfile.h"
#include "draft/draftkeeper.h"

#include <QtTest>

namespace {

const DraftBoard pompeii{QStringLiteral("The Last Morning"),
                         QStringLiteral("ash  bell  lamp"),
                         QStringLiteral("A child in Pompeii on the morning of the eruption"),
                         1,
                         12,
                         5};

QString boardOf(const QString& folder)
{
    // The board file that belongs beside draft-1.txt, named by draftfile::boardPath; each test
    // here expects its one draft under that name.
    return draftfile::boardPath(QDir(folder).filePath(QStringLiteral("draft-1.txt")));
}

// A program that kept a draft written to the Pompeii board, then ended as a crash would.
void crashedWithABoard(const QString& folder)
{
    // Nothing is flushed before release, so the draft and its board on disk are only what release
    // writes, as it does in the signal's handling.
    QPlainTextEdit box;
    DraftKeeper keeper(&box, folder);
    // The keeper takes the board from a function rather than a copy, so it can ask again whenever
    // it writes.
    keeper.setBoard([] { return pompeii; });
    type(box, QStringLiteral("Ash fell like snow."));
    keeper.release();
}

} // namespace

class tst_DraftBoard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsOnlyWhatItWrote_data();
    void readsOnlyWhatItWrote();
    void comesBackWithTheWriting();
    void aChangeOfTheBoardAloneIsKept();
    void goesWithTheDraft();
    void aDamagedBoardCostsOnlyItself();
};

void tst_DraftBoard::readsOnlyWhatItWrote_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("read");
    QTest::newRow("what it wrote") << pompeii.encode() << true;
    // Every prompt row ends in ", " so that a stopwatch can follow it; the row without one chops
    // those two bytes off to stay JSON.
    const QByteArray prompts = R"("firstWords": "a", "otherWords": "b", "subject": "c", )";
    const auto with = [&](const char* stopwatch) -> QByteArray {
        return "{" + prompts + "\"stopwatch\": " + stopwatch + "}";
    };
    // The stopwatch's hours stop at 32767, and its minutes and seconds run from 0 to 59; any count
    // out of those, not whole, or not a JSON number refuses the whole board.
    QTest::newRow("the highest count the stopwatch holds")
        << with(R"({"hours": 32767, "minutes": 59, "seconds": 59})") << true;
    QTest::newRow("hours past the stopwatch's hold")
        << with(R"({"hours": 32768, "minutes": 0, "seconds": 0})") << false;
    QTest::newRow("sixty minutes") << with(R"({"hours": 0, "minutes": 60, "seconds": 0})") << false;
    QTest::newRow("a negative second")
        << with(R"({"hours": 0, "minutes": 0, "seconds": -1})") << false;
    QTest::newRow("half a second")
        << with(R"({"hours": 0, "minutes": 0, "seconds": 0.5})") << false;
    QTest::newRow("a count as text")
        << with(R"({"hours": "1", "minutes": 0, "seconds": 0})") << false;
    QTest::newRow("no stopwatch") << QByteArray("{" + prompts.chopped(2) + "}") << false;
    QTest::newRow("a prompt that is no text")
        << QByteArray(R"({"firstWords": 7, "otherWords": "b", "subject": "c", "stopwatch": )"
                      R"({"hours": 0, "minutes": 0, "seconds": 0}})")
        << false;
    // Nine bytes off the end of a good encoding leave JSON that never closes.
    QTest::newRow("cut short") << pompeii.encode().chopped(9) << false;
    QTest::newRow("not JSON") << QByteArray("The Last Morning\n") << false;
}

void tst_DraftBoard::readsOnlyWhatItWrote()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, read);
    const std::optional<DraftBoard> board = DraftBoard::decode(bytes);
    QCOMPARE(board.has_value(), read);
    // Only the row that is pompeii's own encoding has a known board to compare with; QCOMPARE
    // returns on a mismatch above, so an empty optional is never dereferenced here.
    if (bytes == pompeii.encode())
        QCOMPARE(*board, pompeii);
}

void tst_DraftBoard::comesBackWithTheWriting()
{
    const OwnHome home;
    crashedWithABoard(home.drafts());
    QPlainTextEdit box;
    DraftKeeper next(&box, home.drafts());
    // A second keeper on the same folder stands for the next start after the crash: it finds the
    // draft, its board, and a message that tells the user both came back.
    const auto back = next.recover();
    QVERIFY(back);
    QCOMPARE(back->text, QStringLiteral("Ash fell like snow."));
    QVERIFY(back->board);
    QCOMPARE(*back->board, pompeii);
    QVERIFY2(back->message.endsWith(QStringLiteral(
                 "It is back in the typing box, with its prompts and the stopwatch's time.")),
             qPrintable(back->message));
}

void tst_DraftBoard::aChangeOfTheBoardAloneIsKept()
{
    const OwnHome home;
    DraftBoard board = pompeii;
    QPlainTextEdit box;
    DraftKeeper keeper(&box, home.drafts());
    // The lambda holds the board by reference, so the change made below is what the keeper reads
    // next.
    keeper.setBoard([&board] { return board; });
    type(box, QStringLiteral("Ash fell like snow."));
    keeper.flush();
    QCOMPARE(DraftBoard::decode(readAll(boardOf(home.drafts()))), pompeii);

    // A GO with the writing as it was: the next draft holds the new prompt.
    board.subject = QStringLiteral("A letter from the last ship out of the harbour");
    // Only the board has changed, not the writing: the flush after it must still rewrite the
    // board, yet leave one draft with the same text rather than a second.
    keeper.boardChanged();
    keeper.flush();
    QCOMPARE(DraftBoard::decode(readAll(boardOf(home.drafts()))), board);
    QCOMPARE(draftsIn(home.drafts()), QList<QByteArray>{"Ash fell like snow."});
}

void tst_DraftBoard::goesWithTheDraft()
{
    const OwnHome home;
    QPlainTextEdit box;
    DraftKeeper keeper(&box, home.drafts());
    keeper.setBoard([] { return pompeii; });
    type(box, QStringLiteral("Ash fell like snow."));
    keeper.flush();
    QVERIFY(QFile::exists(boardOf(home.drafts())));
    // The board is readable and writable by its owner alone, like the writing it sits beside.
    QCOMPARE(QFile::permissions(boardOf(home.drafts())),
             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                 QFileDevice::WriteUser);

    // Once saved, the writing needs no draft, and its board goes with it; typing again brings both
    // back.
    keeper.markSaved();
    QVERIFY(!QFile::exists(boardOf(home.drafts())));
    type(box, QStringLiteral(" More."));
    keeper.flush();
    QVERIFY(QFile::exists(boardOf(home.drafts())));
    keeper.discard();
    // Hidden entries are listed too, so no lock or board file may remain after discard.
    QCOMPARE(QDir(home.drafts()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void tst_DraftBoard::aDamagedBoardCostsOnlyItself()
{
    const OwnHome home;
    crashedWithABoard(home.drafts());
    QFile board(boardOf(home.drafts()));
    QVERIFY(board.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // A board cut short after its first key: it must cost the board only, and the writing still
    // comes back, with the shorter message.
    board.write("{\"firstWords\": ");
    board.close();

    QPlainTextEdit box;
    DraftKeeper next(&box, home.drafts());
    const auto back = next.recover();
    QVERIFY(back);
    QCOMPARE(back->text, QStringLiteral("Ash fell like snow."));
    QVERIFY(!back->board);
    QVERIFY(back->message.endsWith(QStringLiteral("It is back in the typing box.")));
}

QTEST_MAIN(tst_DraftBoard)
#include "tst_draftboard.moc"
