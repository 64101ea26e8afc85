// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The kept draft: where it lives, when it is written, when it goes, and how it comes back.
#include "draftfixture.h"

#include "draft/draftfile.h"
#include "draft/draftkeeper.h"

#include "common/textchange.h"

#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <ctime>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utime.h>

namespace {

// How long a draft waits: after the last key, and at most while typing goes on with no pause.
constexpr int pauseMs = 2000;
constexpr int longestMs = 5000;

// Qt's timers, and GLib's, go by the monotonic clock, which they read through clock_gettime(). This
// test's own clock_gettime() below stands in for the C library's, so that a test can hold the
// clock and move it on itself: half a minute of typing then takes no time. Let go, the clock runs
// on from where it stood, and the deadlines of the QTRY_* macros work again. (QtTest's totals
// count the time moved on too.)
std::atomic<bool> clockHeld{false};
std::atomic<qint64> heldAtNs{0};
std::atomic<qint64> aheadNs{0};

qint64 systemMonotonicNs()
{
    timespec now{};
    ::syscall(SYS_clock_gettime, CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

class HeldClock
{
public:
    HeldClock() : m_start(systemMonotonicNs() + aheadNs)
    {
        heldAtNs = m_start;
        clockHeld = true;
    }
    ~HeldClock() { letGo(); }

    // Moves the clock on to so many milliseconds after it was held, and lets the timers that are
    // due by then go off.
    void moveTo(int ms)
    {
        heldAtNs = m_start + qint64(ms) * 1000000;
        QCoreApplication::processEvents();
    }

    void letGo()
    {
        if (clockHeld.exchange(false))
            aheadNs = heldAtNs - systemMonotonicNs();
    }

private:
    const qint64 m_start;
};

int modeOf(const QString& path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777)
                                                                    : -1;
}

void setKeptAt(const QString& path, const QDateTime& when)
{
    const utimbuf times{when.toSecsSinceEpoch(), when.toSecsSinceEpoch()};
    QVERIFY(::utime(QFile::encodeName(path).constData(), &times) == 0);
}

// Makes a running timer go off now; the write it starts runs off the GUI thread.
void fire(QTimer* timer)
{
    QVERIFY(timer && timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout");
}

} // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* now) noexcept
{
    if (clock != CLOCK_MONOTONIC)
        return int(::syscall(SYS_clock_gettime, clock, now));
    const qint64 ns = clockHeld ? heldAtNs.load() : systemMonotonicNs() + aheadNs;
    now->tv_sec = time_t(ns / 1000000000);
    now->tv_nsec = long(ns % 1000000000);
    return 0;
}

class tst_DraftKeeper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stateFolderFollowsTheBaseDirectories_data();
    void stateFolderFollowsTheBaseDirectories();
    void writtenOnAPauseAndWhileTypingGoesOn_data();
    void writtenOnAPauseAndWhileTypingGoesOn();
    void changesDuringAWriteAreWrittenOnceAfterIt();
    void aChangeOfLookAloneIsNoWriting_data();
    void aChangeOfLookAloneIsNoWriting();
    void keptAndRemoved_data();
    void keptAndRemoved();
    void theTypedTextIsKeptPrivatelyWhateverTheUmask();
    void eachStartBringsBackTheNextDraftOfAProgramThatIsGone();
};

void tst_DraftKeeper::stateFolderFollowsTheBaseDirectories_data()
{
    QTest::addColumn<QByteArray>("stateHome"); // a null array leaves the variable unset
    QTest::addColumn<QString>("expected");
    QTest::newRow("an absolute XDG_STATE_HOME holds the folder")
        << QByteArray("/srv/u/state") << QStringLiteral("/srv/u/state/brellin");
    QTest::newRow("unset, the folder is in the home's .local/state")
        << QByteArray() << QStringLiteral("/home/u/.local/state/brellin");
    QTest::newRow("a relative XDG_STATE_HOME is ignored")
        << QByteArray("state") << QStringLiteral("/home/u/.local/state/brellin");
    QTest::newRow("an empty XDG_STATE_HOME is ignored")
        << QByteArray("") << QStringLiteral("/home/u/.local/state/brellin");
}

void tst_DraftKeeper::stateFolderFollowsTheBaseDirectories()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, expected);
    const OwnHome home;
    const QByteArray realHome = qgetenv("HOME");
    qputenv("HOME", "/home/u");
    if (stateHome.isNull())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", stateHome);
    const QString folder = draftfile::stateFolder();
    qputenv("HOME", realHome);
    QCOMPARE(folder, expected);
}

void tst_DraftKeeper::writtenOnAPauseAndWhileTypingGoesOn_data()
{
    QTest::addColumn<QList<int>>("keys"); // when each key comes, in milliseconds from the first
    QTest::addColumn<int>("due");         // when the draft of them is due
    QList<int> nonStop;
    for (int at = 0; at < longestMs; at += pauseMs - 1)
        nonStop << at;
    nonStop << longestMs - 1;
    QTest::newRow("a pause in typing ends in a draft") << QList<int>{0} << pauseMs;
    QTest::newRow("typing on with no pause is kept after the longest wait") << nonStop << longestMs;
}

void tst_DraftKeeper::writtenOnAPauseAndWhileTypingGoesOn()
{
    QFETCH(QList<int>, keys);
    QFETCH(int, due);
    const OwnHome home;
    // The first draft, taken as it reaches the disk, before any later one can write over it.
    std::optional<QList<QByteArray>> first;
    QPlainTextEdit box;
    DraftKeeper keeper(&box, home.drafts());
    connect(&keeper, &DraftKeeper::written, &keeper, [&] {
        if (!first)
            first = draftsIn(home.drafts());
    });

    HeldClock clock;
    QByteArray typed;
    for (int at : keys) {
        clock.moveTo(at);
        typed += char('a' + typed.size() % 26);
        type(box, QString::fromLatin1(typed.right(1)));
    }
    clock.moveTo(due);
    // A key right after: a draft any later than due would hold it too.
    type(box, QStringLiteral("!"));
    clock.letGo();
    QTRY_VERIFY(first);
    QCOMPARE(*first, QList<QByteArray>{typed});
}

void tst_DraftKeeper::changesDuringAWriteAreWrittenOnceAfterIt()
{
    const OwnHome home;
    bool typedOn = false;
    QPlainTextEdit box;
    DraftKeeper keeper(&box, home.drafts());
    auto* pause = keeper.findChild<QTimer*>(QStringLiteral("draftPause"));
    QSignalSpy written(&keeper, &DraftKeeper::written);
    type(box, QStringLiteral("a"));
    fire(pause);
    // The flush waits for that write; its answer comes later, once events are handled.
    keeper.flush();
    type(box, QStringLiteral("b"));
    fire(pause);
    // As that late answer comes, the newer write is still under way: changes wait for it.
    connect(&keeper, &DraftKeeper::written, &keeper, [&] {
        if (std::exchange(typedOn, true))
            return;
        type(box, QStringLiteral("c"));
        fire(pause);
        type(box, QStringLiteral("d"));
        fire(pause);
    });
    QTRY_COMPARE(draftsIn(home.drafts()), QList<QByteArray>{"abcd"});
    // Every write made and answered: "a", "ab", then "abcd" once.
    keeper.flush();
    QCoreApplication::sendPostedEvents(&keeper);
    QCOMPARE(written.count(), 3);
}

void tst_DraftKeeper::aChangeOfLookAloneIsNoWriting_data()
{
    QTest::addColumn<bool>("lookOnly");
    QTest::addColumn<bool>("due");
    QTest::newRow("a pass that only changes the look of a range: no draft") << true << false;
    QTest::newRow("a word typed over one of the same length: a draft") << false << true;
}

void tst_DraftKeeper::aChangeOfLookAloneIsNoWriting()
{
    QFETCH(bool, lookOnly);
    QFETCH(bool, due);
    const OwnHome home;
    QPlainTextEdit box;
    DraftKeeper keeper(&box, home.drafts());
    auto* pause = keeper.findChild<QTimer*>(QStringLiteral("draftPause"));
    type(box, QStringLiteral("teh sea"));
    keeper.flush();
    QVERIFY(!pause->isActive());

    // Both report three characters removed and three added.
    QSignalSpy changes(box.document(), &QTextDocument::contentsChange);
    QTextCursor word(box.document());
    word.setPosition(3, QTextCursor::KeepAnchor);
    if (lookOnly) {
        const textchange::LookOnlyPass pass(box.document());
        QTextCharFormat underline;
        underline.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        word.mergeCharFormat(underline);
    } else {
        word.insertText(QStringLiteral("the"));
    }
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(1), changes.at(0).at(2));
    QCOMPARE(pause->isActive(), due);
    keeper.discard();
}

void tst_DraftKeeper::keptAndRemoved_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<QByteArray>>("expected");
    auto steps = [](std::initializer_list<const char*> list) {
        QStringList result;
        for (const char* step : list)
            result << QString::fromLatin1(step);
        return result;
    };
    using Drafts = QList<QByteArray>;
    QTest::newRow("a box that never held writing keeps no draft") << steps({"flush"}) << Drafts{};
    QTest::newRow("writing is kept") << steps({"type:story", "flush"}) << Drafts{"story"};
    QTest::newRow("a save removes the draft")
        << steps({"type:story", "flush", "save", "flush"}) << Drafts{};
    QTest::newRow("writing after a save is kept again")
        << steps({"type:story", "save", "type:!", "flush"}) << Drafts{"story!"};
    QTest::newRow("back to what was saved, the draft goes")
        << steps({"type:story", "save", "type:!", "flush", "backspace", "flush"}) << Drafts{};
    QTest::newRow("ERASE keeps the last writing")
        << steps({"type:story", "flush", "erase", "flush"}) << Drafts{"story"};
    QTest::newRow("writing after ERASE takes its place")
        << steps({"type:story", "flush", "erase", "type:new", "flush"}) << Drafts{"new"};
    QTest::newRow("an emptied box never writes an empty draft")
        << steps({"type:story", "erase", "flush"}) << Drafts{};
    QTest::newRow("closing without saving removes the draft for good")
        << steps({"type:story", "flush", "discard", "type:more", "flush"}) << Drafts{};
}

void tst_DraftKeeper::keptAndRemoved()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<QByteArray>, expected);
    const OwnHome home;
    QPlainTextEdit box;
    DraftKeeper keeper(&box, home.drafts());
    for (const QString& step : steps) {
        if (step.startsWith(QStringLiteral("type:")))
            type(box, step.mid(5));
        else if (step == QStringLiteral("flush"))
            keeper.flush();
        else if (step == QStringLiteral("save"))
            keeper.markSaved();
        else if (step == QStringLiteral("erase"))
            erase(box);
        else if (step == QStringLiteral("backspace"))
            QTest::keyClick(&box, Qt::Key_Backspace);
        else if (step == QStringLiteral("discard"))
            keeper.discard();
        else
            QFAIL(qPrintable(step));
    }
    QCOMPARE(draftsIn(home.drafts()), expected);
}

void tst_DraftKeeper::theTypedTextIsKeptPrivatelyWhateverTheUmask()
{
    const OwnHome home;
    const mode_t umask = ::umask(0);
    QPlainTextEdit box;
    DraftKeeper keeper(&box, home.drafts());
    // A paragraph break (Return), a line break (Shift+Return), a tab, a no-break space and
    // letters beyond ASCII.
    type(box, QStringLiteral("Caf\u00E9 \u2013 \U0001F600"));
    QTest::keyClick(&box, Qt::Key_Return);
    type(box, QStringLiteral("line\tone\u00A0two"));
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier);
    type(box, QStringLiteral("end"));
    keeper.flush();
    ::umask(umask);

    const QString draft = home.drafts() + QStringLiteral("/draft-1.txt");
    QCOMPARE(readAll(draft), QByteArray("Caf\xC3\xA9 \xE2\x80\x93 \xF0\x9F\x98\x80\n"
                                        "line\tone\xC2\xA0two\nend"));
    QCOMPARE(modeOf(draft), 0600);
    // The state folder and the one above it did not exist: both are made private.
    QCOMPARE(modeOf(home.drafts()), 0700);
    QCOMPARE(modeOf(home.path() + QStringLiteral("/state")), 0700);
    QCOMPARE(QDir(home.drafts()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{QStringLiteral("draft-1.txt"), QStringLiteral("draft-1.txt.lock")}));
}

void tst_DraftKeeper::eachStartBringsBackTheNextDraftOfAProgramThatIsGone()
{
    const OwnHome home;
    const QString folder = home.drafts();
    // Two programs ended as a crash would, the older first; a third runs on.
    auto crashed = [&](const QString& text, const QDateTime& keptAt) {
        QPlainTextEdit box;
        DraftKeeper keeper(&box, folder);
        type(box, text);
        keeper.release();
        const QStringList names =
            QDir(folder).entryList({QStringLiteral("draft-*.txt")}, QDir::Files, QDir::Time);
        setKeptAt(QDir(folder).filePath(names.value(0)), keptAt);
    };
    crashed(QStringLiteral("the older story"), QDateTime(QDate(2025, 12, 13), QTime(14, 2)));
    crashed(QStringLiteral("the newer story"), QDateTime(QDate(2026, 1, 2), QTime(9, 5)));
    QPlainTextEdit runningBox;
    DraftKeeper running(&runningBox, folder);
    type(runningBox, QStringLiteral("still being written"));
    running.flush();

    QPlainTextEdit firstBox;
    DraftKeeper first(&firstBox, folder);
    const auto back = first.recover();
    QVERIFY(back);
    QCOMPARE(back->text, QStringLiteral("the older story"));
    QCOMPARE(back->message, QStringLiteral("Brellin closed without saving your writing of 13 "
                                           "December at 14:02. It is back in the typing box."));
    QCOMPARE(firstBox.toPlainText(), QStringLiteral("the older story"));
    QCOMPARE(firstBox.textCursor().position(), 15);
    QVERIFY(firstBox.document()->isModified());

    QPlainTextEdit secondBox;
    DraftKeeper second(&secondBox, folder);
    const auto next = second.recover();
    QVERIFY(next);
    QCOMPARE(next->text, QStringLiteral("the newer story"));
    QCOMPARE(next->message, QStringLiteral("Brellin closed without saving your writing of 2 "
                                           "January at 09:05. It is back in the typing box."));

    // Every draft is some running program's own now: a third start finds none to bring back.
    QPlainTextEdit thirdBox;
    DraftKeeper third(&thirdBox, folder);
    QVERIFY(!third.recover());
    QVERIFY(thirdBox.document()->isEmpty());
    QCOMPARE(draftsIn(folder),
             (QList<QByteArray>{"the older story", "the newer story", "still being written"}));

    // A brought-back draft is its new program's own: written on, and removed on a discard.
    type(firstBox, QStringLiteral(", go on"));
    first.flush();
    second.discard();
    QCOMPARE(draftsIn(folder),
             (QList<QByteArray>{"the older story, go on", "still being written"}));
}

QTEST_MAIN(tst_DraftKeeper)
#include "tst_draftkeeper.moc"
