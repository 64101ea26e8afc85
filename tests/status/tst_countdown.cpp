// SPDX-FileCopyrightText: 2026 The Brellin project
// SPDX-License-Identifier: GPL-3.0-or-later
// The countdown against a clock of the test's own: the time shown, pause, resume and cancel, the
// words it gives at zero, and zero while a modal dialog is open. Then once through the real
// window's keys: the question, its limits and the minutes remembered for the next start.
#include "common/appfixture.h"
#include "common/modaldriver.h"
#include "common/ui.h"

#include "common/announcer.h"
#include "status/countdown.h"
#include "status/countdownalarm.h"
#include "status/numberdialog.h"
#include "status/settings.h"
#include "status/statusline.h"

#include <QMainWindow>
#include <QSpinBox>
#include <QStatusBar>
#include <QtTest>

#include <chrono>

using namespace std::chrono;
using namespace Qt::StringLiterals;

namespace {

// A window with a typing box and a status line, and a countdown on a clock the test moves.
struct Bench
{
    // Members are built in the order they are declared, and the list follows it. config comes
    // before settings, which takes a path inside it. now comes before countdown, whose clock reads
    // now through this on every call, so moving now moves the countdown's clock.
    Bench()
        : box(new QPlainTextEdit(&window)), status(new StatusLine(window.statusBar(), box)),
          announcer(new Announcer(window.statusBar())),
          settings(new Settings(config.filePath(QStringLiteral("brellin.conf")), &window)),
          countdown(new Countdown([this] { return now; }, &window)),
          alarm(new CountdownAlarm(countdown, status, settings, announcer, &window))
    {
        window.setCentralWidget(box);
        // The settings come from a fresh temporary folder, so nothing from another run reaches the
        // bench.
        settings->load();
        // The window is shown so that left() can work: a label in a hidden window never reports
        // itself visible, and left() reads a hidden label as no countdown.
        window.show();
    }

    // Moves the clock on and lets the countdown look at it, as its timer would.
    void pass(milliseconds time)
    {
        now += time;
        countdown->check();
    }

    void type(const QString& text)
    {
        // The text always goes at the end, so what is typed before and during a countdown adds up,
        // as the word counts at zero expect.
        box->moveCursor(QTextCursor::End);
        box->insertPlainText(text);
    }

    QString left() const
    {
        auto* label = named<QLabel>(window.statusBar(), "countdownLeft");
        // A hidden label reads as an empty string, so QString() in a test means no countdown is
        // shown.
        return label->isVisible() ? label->text() : QString();
    }

    QList<QMessageBox*> boxes() const
    {
        // This takes every child of the window named timeIsUp, shown or not, so a size of 1 means
        // exactly one such box was made.
        return window.findChildren<QMessageBox*>(QStringLiteral("timeIsUp"));
    }

    // Declared first so it is removed last: the window and the settings it owns are destroyed
    // before the folder goes.
    QTemporaryDir config;
    // Every pointer member below has the window or its status bar as parent, so the window deletes
    // them all.
    QMainWindow window;
    QPlainTextEdit* box;
    StatusLine* status;
    Announcer* announcer;
    Settings* settings;
    // The tests move it only through pass and read only how far it has moved, never its first
    // value.
    milliseconds now{1'000'000};
    Countdown* countdown;
    // Made last, since it is handed the countdown, status line, settings and announcer built
    // above.
    CountdownAlarm* alarm;
};

} // namespace

class tst_Countdown : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsTheTimeLeftByTheClock_data();
    void showsTheTimeLeftByTheClock();
    void pauseHoldsTheTimeAndResumeGoesOnFromIt();
    void cancelEndsItWithoutAnAlarm();
    void zeroGivesTheWordsWrittenSinceTheStart_data();
    void zeroGivesTheWordsWrittenSinceTheStart();
    void zeroDuringADialogRingsAtOnceAndShowsTheBoxAfter();
    void asksForTheMinutesAndRemembersThem();
};

void tst_Countdown::showsTheTimeLeftByTheClock_data()
{
    QTest::addColumn<int>("minutesSet");
    QTest::addColumn<int>("msPassed");
    QTest::addColumn<QString>("shown");
    // f8 is what alarm->said() gives: the time left, in words.
    QTest::addColumn<QString>("f8");
    QTest::newRow("ten minutes at the start") << 10 << 0 << "Time left 10:00"
                                              << "10 minutes left on the countdown";
    // 500 ms in leaves 9 minutes 59.5 seconds, shown as 10:00, since part of a second left counts
    // as a whole one.
    QTest::newRow("half a second in, still the whole first second")
        << 10 << 500 << "Time left 10:00"
        << "10 minutes left on the countdown";
    QTest::newRow("two seconds in") << 10 << 2000 << "Time left 9:58"
                                    << "9 minutes 58 seconds left on the countdown";
    // 599,001 ms of 600,000 leaves 999 ms, shown as 0:01, so the time never reads 0:00 while any
    // is left.
    QTest::newRow("the last second") << 10 << 599'001 << "Time left 0:01"
                                     << "1 second left on the countdown";
    // Over an hour the time shows hours first: 180 minutes less 2 s is 2:59:58.
    QTest::newRow("three hours, two seconds in")
        << 180 << 2000 << "Time left 2:59:58"
        << "2 hours 59 minutes 58 seconds left on the countdown";
    // 7,140,000 ms is 119 minutes, leaving 61, shown as 1:01:00; the words leave out the zero
    // seconds.
    QTest::newRow("an hour and a minute left") << 180 << 7'140'000 << "Time left 1:01:00"
                                               << "1 hour 1 minute left on the countdown";
}

void tst_Countdown::showsTheTimeLeftByTheClock()
{
    QFETCH(int, minutesSet);
    QFETCH(int, msPassed);
    QFETCH(QString, shown);
    QFETCH(QString, f8);
    Bench bench;
    QCOMPARE(bench.left(), QString());
    bench.countdown->start(minutes(minutesSet));
    // However the wakes fall: one jump of the clock shows the time it has come to.
    bench.pass(milliseconds(msPassed));
    QCOMPARE(bench.left(), shown);
    QCOMPARE(bench.alarm->said(), f8);
    // No box comes before zero, whatever the row.
    QVERIFY(bench.boxes().isEmpty());
}

void tst_Countdown::pauseHoldsTheTimeAndResumeGoesOnFromIt()
{
    Bench bench;
    bench.countdown->start(minutes(10));
    bench.pass(2s);
    // On a running countdown this one call pauses it, and its words give the time held.
    QCOMPARE(bench.alarm->startOrPause(), u"Countdown paused with 9 minutes 58 seconds left"_s);
    QCOMPARE(bench.left(), u"Paused, time left 9:58"_s);
    QCOMPARE(bench.alarm->said(), u"9 minutes 58 seconds left on the paused countdown"_s);
    // Paused for longer than it had left: it neither moves nor ends.
    bench.pass(minutes(30));
    QCOMPARE(bench.left(), u"Paused, time left 9:58"_s);
    QCOMPARE(bench.countdown->state(), Countdown::State::Paused);
    // The same call on a paused countdown resumes it.
    QCOMPARE(bench.alarm->startOrPause(), u"Countdown goes on with 9 minutes 58 seconds left"_s);
    // 58 s after resuming leaves 9:00, counted from the 9:58 held, not from the 30 minutes the
    // clock moved while paused.
    bench.pass(58s);
    QCOMPARE(bench.left(), u"Time left 9:00"_s);
    // 539,999 ms more leaves 1 ms, still shown as a whole second.
    bench.pass(milliseconds(539'999));
    QCOMPARE(bench.left(), u"Time left 0:01"_s);
    QVERIFY(bench.boxes().isEmpty());
    // This last ms brings the running time to 2 s + 58 s + 539.999 s + 0.001 s, the full 600 s.
    bench.pass(1ms);
    QCOMPARE(bench.left(), u"Time is up"_s);
    // The box is waited for with the event loop running, while the label is checked at once.
    QTRY_COMPARE(bench.boxes().size(), 1);
}

void tst_Countdown::cancelEndsItWithoutAnAlarm()
{
    Bench bench;
    // With nothing running, cancel only says so.
    QCOMPARE(bench.alarm->cancel(), u"No countdown is on"_s);
    bench.countdown->start(minutes(1));
    bench.pass(10s);
    QCOMPARE(bench.alarm->cancel(), u"Countdown cancelled"_s);
    QCOMPARE(bench.left(), QString());
    QCOMPARE(bench.alarm->said(), QString());
    // Five minutes on, well past the minute it had, a cancelled countdown stays silent.
    bench.pass(minutes(5));
    QCOMPARE(bench.left(), QString());
    QCOMPARE(bench.announcer->message(), QString());
    // Runs the event loop once, so a box made through it would be found by the check below.
    QCoreApplication::processEvents();
    QVERIFY(bench.boxes().isEmpty());

    // A paused one is cancelled as well.
    bench.countdown->start(minutes(1));
    // This pauses the running countdown before the cancel.
    bench.alarm->startOrPause();
    QCOMPARE(bench.alarm->cancel(), u"Countdown cancelled"_s);
    // After a cancel the state is Off, not Paused.
    QCOMPARE(bench.countdown->state(), Countdown::State::Off);
}

void tst_Countdown::zeroGivesTheWordsWrittenSinceTheStart_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("minutesSet");
    QTest::addColumn<QString>("during"); // typed while it runs; "erase" empties the box first
    // said is what is announced at zero and, with a full stop added, the box's text.
    QTest::addColumn<QString>("said");
    QTest::newRow("one word in one minute") << QString() << 1 << "Once"
                                            << "Time is up: 1 word in 1 minute";
    QTest::newRow("only the words written since it started count")
        << "one two three" << 10 << " four five"
        << "Time is up: 2 words in 10 minutes";
    QTest::newRow("no word written")
        << "one two" << 5 << QString() << "Time is up: 0 words in 5 minutes";
    // Four words at the start and none at zero give 0, not minus 4.
    QTest::newRow("fewer words at zero than at the start are none, never fewer")
        << "one two three four" << 5 << "erase"
        << "Time is up: 0 words in 5 minutes";
    // 180 minutes are said as 3 hours.
    QTest::newRow("three hours") << QString() << 180 << "a b c"
                                 << "Time is up: 3 words in 3 hours";
}

void tst_Countdown::zeroGivesTheWordsWrittenSinceTheStart()
{
    QFETCH(QString, before);
    QFETCH(int, minutesSet);
    QFETCH(QString, during);
    QFETCH(QString, said);
    Bench bench;
    // Typed before start, so these words are not counted.
    bench.type(before);
    bench.countdown->start(minutes(minutesSet));
    // The words are counted afresh now and then while it runs, and counted at zero as they are.
    if (during == QStringLiteral("erase"))
        bench.box->clear();
    else
        bench.type(during);
    // One ms short of the end, nothing is announced.
    bench.pass(minutes(minutesSet) - 1ms);
    QCOMPARE(bench.announcer->message(), QString());
    bench.pass(1ms);
    QCOMPARE(bench.announcer->message(), said);
    QCOMPARE(named<QLabel>(bench.window.statusBar(), "lastAction")->text(), said);
    QCOMPARE(bench.left(), u"Time is up"_s);
    // At zero the countdown has no time left to say.
    QCOMPARE(bench.alarm->said(), QString());
    QTRY_COMPARE(bench.boxes().size(), 1);
    QMessageBox* box = bench.boxes().constFirst();
    QCOMPARE(box->text(), said + u'.');
    QCOMPARE(box->icon(), QMessageBox::Information);
    // It leaves the keyboard with the writing.
    QVERIFY(box->testAttribute(Qt::WA_ShowWithoutActivating));
    QVERIFY(box->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QCOMPARE(box->windowModality(), Qt::NonModal);
}

void tst_Countdown::zeroDuringADialogRingsAtOnceAndShowsTheBoxAfter()
{
    Bench bench;
    bench.type(QStringLiteral("one two"));
    bench.countdown->start(minutes(1));
    ModalDriver driver;
    QString heardInTheDialog;
    // -1 tells a callback that never ran from one that found no box.
    qsizetype boxesInTheDialog = -1;
    // The callback runs while the About box below is open in its own event loop.
    driver.expectMessageBox(QMessageBox::Ok, QStringLiteral("aboutBox"), nullptr, [&] {
        bench.type(QStringLiteral(" three"));
        // The whole minute passes while the dialog is open.
        bench.pass(minutes(1));
        QCoreApplication::processEvents();
        heardInTheDialog = bench.announcer->message();
        // The announcement comes at once, but no box is made while the dialog is up.
        boxesInTheDialog = bench.boxes().size();
    });
    QMessageBox about(QMessageBox::Information, QStringLiteral("Brellin"), QStringLiteral("About"),
                      QMessageBox::Ok, &bench.window);
    about.setObjectName(QStringLiteral("aboutBox"));
    // Blocks until the driver answers Ok.
    about.exec();
    QVERIFY_MODALS_ANSWERED(driver);
    // Only " three" was typed after the start, so 1 word in the minute.
    QCOMPARE(heardInTheDialog, u"Time is up: 1 word in 1 minute"_s);
    QCOMPARE(boxesInTheDialog, 0);
    // The box comes once the dialog has closed.
    QTRY_COMPARE(bench.boxes().size(), 1);
    QCOMPARE(bench.boxes().constFirst()->text(), u"Time is up: 1 word in 1 minute."_s);
}

void tst_Countdown::asksForTheMinutesAndRemembersThem()
{
    QTemporaryDir config;
    // Two starts on one config folder: the first is offered firstOffer, the second the 25 the
    // first one accepted.
    for (const int offered : {CountdownAlarm::firstOffer, 25}) {
        AppFixture app;
        // Set after the fixture is made and before the start, so both rounds read and write the
        // same folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
        writeideas* main = app.startAndDismiss();
        auto* action = named<QAction>(main, "countdown");
        QCOMPARE(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+T")));
        int seen = 0;
        int lowest = 0;
        int highest = 0;
        ModalDriver driver;
        driver.expect<NumberDialog>(
            [&](NumberDialog* dialog) {
                seen = dialog->value();
                lowest = dialog->box()->minimum();
                highest = dialog->box()->maximum();
                // Setting 1 and then 25 shows the singular and the plural suffix before 25 is
                // accepted.
                dialog->box()->setValue(1);
                QCOMPARE(dialog->box()->text(), u"1 minute"_s);
                dialog->box()->setValue(25);
                QCOMPARE(dialog->box()->text(), u"25 minutes"_s);
                dialog->accept();
            },
            QStringLiteral("countdownQuestion"));
        action->trigger();
        QVERIFY_MODALS_ANSWERED(driver);
        QCOMPARE(seen, offered);
        // The limits are 1 to 180 minutes, and 180 minutes is three hours.
        QCOMPARE(lowest, 1);
        QCOMPARE(highest, 180);
        QCOMPARE(named<Announcer>(main, "announcer")->message(),
                 u"Countdown started: 25 minutes"_s);
        QCOMPARE(named<QLabel>(main, "countdownLeft")->text(), u"Time left 25:00"_s);
        // Cancelled so that no countdown runs on into the next round; its label hides.
        named<QAction>(main, "cancelCountdown")->trigger();
        QVERIFY(named<QLabel>(main, "countdownLeft")->isHidden());
    }
}

QTEST_MAIN(tst_Countdown)
#include "tst_countdown.moc"
